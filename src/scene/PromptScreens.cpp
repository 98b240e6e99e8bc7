// The screens that ask something of the player: the rating prompt, the first-run tutorial and
// the skin-unlock screen.
#include <memory>
#include <string>
#include <vector>

#include "flow/GameManager.h"
#include "platform/ui/Button.h"
#include "scene/ScreenBuilders.h"
#include "scene/ScreenParts.h"
#include "screens/HoldInView.h"
#include "screens/RatingButton.h"
#include "screens/RatingPositiveButton.h"
#include "screens/SkinUnlockCanvas.h"

using namespace ScreenParts;

namespace {

// Points run from 1 to this count. RatingStar centres the row on point 3, so the row is
// symmetrical only while there are five stars.
constexpr int starCount = 5;
constexpr float starSpacing = 150;
constexpr Vector2 bigButton{640, 170};
constexpr Vector2 smallButton{480, 120};
constexpr Color unlitStar{0.70f, 0.72f, 0.80f, 1};
// The unlocked skin stands below the heading, in front of the camera.
const Vector3 standOffset{0, 0.6f, 7};

// Builds one star as a tappable control with two pictures stacked on the same spot, unlit below
// and lit above. Its click handler stays empty until WireRatingRow fills it in.
RatingButton& RatingStar(GameObject& row, int point) {
    std::string name = "rateStar" + std::to_string(point);
    GameObject& star = Control(row, name, {}, nullptr);
    // Point 1 lands at (1 - 3) * 150 = -300 and point 5 at 300. At 140 wide, neighbours keep a gap
    // of 10 and the outer edges reach 370 from the centre, inside the 760-wide row.
    SetPlace(star, {{0.5f, 0.5f}, {(point - 3) * starSpacing, 0}, {140, 140}});
    // The control's own image is fully transparent, so only the two star pictures show.
    star.GetComponent<Image>()->color = {1, 1, 1, 0};
    RatingButton& rating = star.AddComponent<RatingButton>();
    rating.point = point;
    Place picture{{0.5f, 0.5f}, {0, 0}, {130, 130}};
    rating.blackImage =
        &Picture(star, name + "Unlit", picture, "star_unlit", unlitStar).gameObject();
    rating.yellowImage =
        &Picture(star, name + "Lit", picture, "star_lit", Palette::gold).gameObject();
    // The row starts with no star lit.
    rating.yellowImage->SetActive(false);
    return rating;
}

// Each star passes its value to every star of the row and to the submit control.
void WireRatingRow(const std::vector<RatingButton*>& stars, RatingPositiveButton& submit) {
    // The handlers outlive this call, so they hold Refs and test each one at click time instead of
    // keeping the raw pointers.
    std::vector<Ref<RatingButton>> row(stars.begin(), stars.end());
    Ref<RatingPositiveButton> positive = submit;
    // Assigning replaces the whole handler list, including the empty function that Control pushed
    // for its null onClick. The point is copied here, so it must be set before wiring.
    for (RatingButton* star : stars)
        star->GetComponent<Button>()->onClick = {[row, positive, pt = star->point] {
            for (const Ref<RatingButton>& each : row)
                if (each)
                    each->OnRateButtonClicked(pt);
            if (positive)
                positive->OnRateButtonClicked(pt);
        }};
}

// Both skin containers come from here with the same offset, so a boy and an obstacle stand in the
// same spot.
GameObject& Stand(GameObject& unlock, std::string name) {
    GameObject& stand = Element(unlock, std::move(name));
    stand.AddComponent<HoldInView>().offset = standOffset;
    return stand;
}

}  // namespace

// The stars and the submit control must both exist before WireRatingRow runs, because each star's
// handler refers to all of them.
void BuildRateUs(GameObject& canvas, GameManager& hub) {
    GameObject& rateUs = Panel(canvas, "rateUsCanvas");
    hub.rateUsCanvas = &rateUs;
    BlockTaps(rateUs);
    Backdrop(rateUs);
    GameObject& card =
        Picture(rateUs, "rateUsCard", {{0.5f, 0.52f}, {0, 0}, {920, 760}}, "panel").gameObject();
    // Measured down from the card's top edge: the title spans 60 to 280 and the hint 290 to 350,
    // so the two don't overlap.
    Label(card, "rateUsTitleText", "ENJOYING\nTUMBLETOT?", {{0.5f, 1}, {0, -170}, {860, 220}}, 92,
          Palette::ink);
    Label(card, "rateUsHintText", "TAP THE STARS TO RATE US", {{0.5f, 1}, {0, -320}, {860, 60}}, 44,
          {0.16f, 0.18f, 0.30f, 0.7f});
    GameObject& row = Element(card, "rateStars", {{0.5f, 0.42f}, {0, 0}, {760, 150}});
    std::vector<RatingButton*> stars;
    for (int point = 1; point <= starCount; ++point) stars.push_back(&RatingStar(row, point));

    GameObject& submit = Control(card, "rateSubmitButton", {}, nullptr);
    CaptionedButton(submit, {{0.5f, 0}, {0, 130}, smallButton}, Palette::go, "rateSubmitText",
                    "SUBMIT", 60);
    RatingPositiveButton& positive = submit.AddComponent<RatingPositiveButton>();
    // Replaces the empty handler left by Control, as the stars' wiring does.
    submit.GetComponent<Button>()->onClick = {[positive = Ref<RatingPositiveButton>(positive)] {
        if (positive)
            positive->OnSelfClicked();
    }};
    WireRatingRow(stars, positive);
}

// Unlike the other two screens here, this one gets neither Backdrop nor BlockTaps, so the scene
// behind it isn't darkened.
void BuildBoarding(GameObject& canvas, GameManager& hub) {
    GameObject& boarding = Panel(canvas, "boardingCanvas");
    hub.boardingCanvas = &boarding;
    // On the right half: the demonstration tower rises on the left.
    Picture(boarding, "boardingHintBack", {{0.5f, 0.64f}, {250, 0}, {520, 300}}, "panel",
            Palette::chip);
    Label(boarding, "boardingHintText", "HOLD TO\nSTACK PALS,\nLET GO TO\nDROP THEM",
          {{0.5f, 0.64f}, {250, 0}, {500, 280}}, 58);
    // Both finger pictures share this place, so switching which one is active looks like one
    // finger pressing and lifting. The untapped one shows first.
    Place finger{{0.5f, 0.42f}, {250, 0}, {300, 300}};
    Image& tap = Picture(boarding, "tapImage", finger, "finger_tap");
    tap.gameObject().SetActive(false);
    hub.tapImage = &Rect(tap.gameObject());
    hub.untapImage = &Rect(Picture(boarding, "untapImage", finger, "finger_untap").gameObject());
    // The empty position is only a placeholder: CaptionedButton sets the final place and size.
    GameObject& leave =
        HubControl(boarding, "leaveBoardingButton", {}, hub, &GameManager::LeaveBoarding);
    CaptionedButton(leave, {{0.5f, 0.145f}, {0, 0}, bigButton}, Palette::go, "leaveBoardingText",
                    "GOT IT, PLAY!", 66);
}

void BuildSkinUnlock(GameObject& canvas, GameManager& hub) {
    GameObject& unlock = Panel(canvas, "skinUnlockCanvas");
    hub.skinUnlockCanvas = &unlock;
    BlockTaps(unlock);
    // The same tint as the default backdrop but at 0.3 alpha instead of 0.55, leaving the skin on
    // show brighter.
    Backdrop(unlock, {0.05f, 0.06f, 0.14f, 0.3f});
    // Added early, but its references are filled in further down as the parts are built. The panel
    // is inactive throughout.
    SkinUnlockCanvas& screen = unlock.AddComponent<SkinUnlockCanvas>();
    Label(unlock, "skinUnlockTitleText", "NEW SKIN\nUNLOCKED!",
          {{0.5f, 0.745f}, {0, 0}, {1000, 320}}, 140, Palette::gold);
    Picture(unlock, "unlockStandGlow", {{0.5f, 0.55f}, {0, 0}, {620, 620}}, "glow",
            {1, 0.95f, 0.6f, 0.55f});
    hub.unlockedBoyContainer = &Stand(unlock, "unlockedBoyContainer");
    hub.unlockedObstacleContainer = &Stand(unlock, "unlockedObstacleContainer");
    // Reads the hub's reference, so it must follow the line that sets it.
    screen.unlockedObstacleContainer = &hub.unlockedObstacleContainer->transform();

    GameObject& get =
        HubControl(unlock, "getButton", {}, hub, &GameManager::WatchAdToBuyUnlockedSkin);
    CaptionedButton(get, {{0.5f, 0.30f}, {0, 0}, bigButton}, Palette::reward, "getText", "GET IT",
                    76);
    // Anchored to the button's top right corner, then moved 20 left and 10 down.
    Picture(get, "getAdBadge", {{1, 1}, {-20, -10}, {70, 50}}, "ad_badge");
    // Must follow CaptionedButton, since the glint is measured from the button's final size.
    AddShine(get);
    screen.getButton = &get;
    // Restart enters the intro state, which is all "later" asks for.
    GameObject& later = HubControl(unlock, "laterButton", {}, hub, &GameManager::Restart);
    screen.laterText = &CaptionedButton(later, {{0.5f, 0.17f}, {0, 0}, smallButton}, Palette::quiet,
                                        "laterText", "LATER", 56);
    screen.laterButton = later.GetComponent<Button>();
}
