// The rating prompt: a star lights every star up to it; submitting rates the game, well only
// above three stars.
#include "engine/application/ApplicationState.h"
#include "flow/GameManager.h"
#include "persistence/PersistentPlayerSettings.h"
#include "screens/ScreenFixture.h"

namespace {

// One rating to try: the stars clicked and whether submitting should open the store page. The name
// becomes the test's suffix.
struct RatingCase {
    const char* name;
    int stars;  // 0: submit without choosing
    bool storePageOpened;
};

class RatingRowTest : public ScreenFixture, public ::testing::WithParamInterface<RatingCase> {
protected:
    bool Lit(int star) { return Shown("rateStar" + std::to_string(star) + "Lit"); }
    bool Unlit(int star) { return Shown("rateStar" + std::to_string(star) + "Unlit"); }
};

// Follows one choice from click to submit. With three stars, stars 1 to 3 must be lit and 4 and 5
// unlit; with 0 no star is clicked and all five must stay unlit.
TEST_P(RatingRowTest, StarsLightUpToTheChoiceAndSubmitRatesWithIt) {
    const RatingCase& c = GetParam();
    Start();
    // The store page opens only for an application id of the store's form.
    engine::ApplicationState::SetIdentifier("com.example.tumbletot");
    hub().rateUsCanvas->SetActive(true);
    if (c.stars > 0) {
        ASSERT_TRUE(Click("rateStar" + std::to_string(c.stars)));
    }
    for (int star = 1; star <= 5; ++star) {
        // Names the star in a failure message, since the two checks below are the same for all
        // five.
        SCOPED_TRACE(star);
        EXPECT_EQ(Lit(star), star <= c.stars);
        EXPECT_EQ(Unlit(star), star > c.stars);
    }

    ASSERT_TRUE(Click("rateSubmitButton"));
    EXPECT_FALSE(Shown("rateUsCanvas"));
    EXPECT_TRUE(PersistentPlayerSettings().GetRated());
    // Compares the exact number of opened pages, so opening the store twice fails as well.
    EXPECT_EQ(engine::ApplicationState::openedUrls().size(), c.storePageOpened ? 1u : 0u);
}

// Three and four stars sit on either side of the limit at which the store page opens.
INSTANTIATE_TEST_SUITE_P(Ratings, RatingRowTest,
                         ::testing::Values(RatingCase{"None", 0, false},
                                           RatingCase{"Three", 3, false},
                                           RatingCase{"Four", 4, true},
                                           RatingCase{"Five", 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class RatingChoiceTest : public ScreenFixture {};

TEST_F(RatingChoiceTest, ALowerChoiceAfterAHigherOneDimsTheStarsAboveIt) {
    Start();
    hub().rateUsCanvas->SetActive(true);
    ASSERT_TRUE(Click("rateStar5"));
    // Going from 5 down to 2 must dim stars 3 to 5. The submit below then counts 2, which is too
    // low to open the store page.
    ASSERT_TRUE(Click("rateStar2"));
    EXPECT_TRUE(Shown("rateStar2Lit"));
    EXPECT_FALSE(Shown("rateStar3Lit"));
    EXPECT_TRUE(Shown("rateStar5Unlit"));
    ASSERT_TRUE(Click("rateSubmitButton"));
    EXPECT_TRUE(engine::ApplicationState::openedUrls().empty()) << "the last choice counts";
}

}  // namespace
