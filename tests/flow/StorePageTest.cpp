// A good rating opens the store page only for an application id of the store's form: the id
// goes into a URI handed to the system.
#include "engine/application/ApplicationState.h"
#include "flow/FlowFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct StorePageCase {
    const char* applicationId;
    bool opens;
};

// Each case runs the whole flow again with a different application id.
class StorePageTest : public FlowFixture, public ::testing::WithParamInterface<StorePageCase> {};

TEST_P(StorePageTest, OpensOnlyForAPackageName) {
    Start();
    // The id is set after Start, so it is the value present when RateGame is called that counts.
    engine::ApplicationState::SetIdentifier(GetParam().applicationId);
    game().RateGame(true);
    // The rating is stored in either case; a refused id suppresses just the page.
    EXPECT_TRUE(stored().GetRated());
    if (GetParam().opens)
        EXPECT_THAT(engine::ApplicationState::openedUrls(),
                    ElementsAre(std::string("market://details?id=") + GetParam().applicationId));
    else
        EXPECT_THAT(engine::ApplicationState::openedUrls(), IsEmpty());
}

// The accepted ids have dotted segments, and an underscore or a digit inside a segment is fine.
// The refused ones are empty, have a single segment, contain characters such as & or spaces, have
// an empty segment between two dots, or begin with a digit.
INSTANTIATE_TEST_SUITE_P(Identifiers, StorePageTest,
                         ::testing::Values(StorePageCase{"com.example.tumbletot", true},
                                           StorePageCase{"com.example.tumble_tot2", true},
                                           StorePageCase{"", false},
                                           StorePageCase{"tumbletot", false},
                                           StorePageCase{"com.example.tumbletot&x=1", false},
                                           StorePageCase{"com.example.tumbletot; rm -rf ~", false},
                                           StorePageCase{"com..example", false},
                                           StorePageCase{"1com.example", false}));

}  // namespace
