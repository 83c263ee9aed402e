/*
 * Checks the log line that UIDriver writes for a tap, which names the object hit and becomes a
 * warning when that is neither the target nor something below it. Tap only queues the press, so
 * the target is judged in a later Step, against the scene as it is then. The test uses this by
 * switching a covering image on and off between the call and the frame.
 */
#include "engine/ui/UIDriver.h"

#include "UITestSupport.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class UIDriverTest : public ui_test::UITest {
protected:
    // The log lines about taps, in order, with their level.
    std::vector<std::string> TapLines() const {
        std::vector<std::string> lines;
        // Keeps only entries that begin with "Tap ", so other log output cannot disturb the
        // comparison.
        for (const auto& entry : logs)
            if (entry.text.rfind("Tap ", 0) == 0)
                lines.push_back((entry.type == LogType::Warning ? "warning: " : "") + entry.text);
        return lines;
    }
};

TEST_F(UIDriverTest, ATapTellsWhatItLandedOnAndWarnsWhenThatIsNotTheWidget) {
    Canvas* canvas = MakeCanvas("Canvas");
    int goClicks = 0, stopClicks = 0;
    Button* go = MakeButton("Go", canvas->transform(), goClicks, {0, 300});
    MakeRect("Text", go->transform())->sceneObject()->AddComponent<Label>()->SetText("Go");
    MakeButton("Stop", canvas->transform(), stopClicks, {0, -300});
    MakeRect("Empty", canvas->transform(), {300, 0});
    Canvas* fade = MakeCanvas("Fade", 10);
    // Lies over Stop on a canvas of higher order, while Go, 600 units further up, stays clear of
    // it.
    Image* blocker = MakeImage("Blocker", fade->transform(), {0, -300}, {1080, 200});

    UIDriver::Tap("Canvas/Go");
    UIDriver::Tap("Canvas/Stop", 1);
    EXPECT_TRUE(TapLines().empty()) << "nothing is known before the press lands";
    Step(2);
    UIDriver::Tap("Canvas/Empty");
    blocker->sceneObject()->SetActive(false);
    Step(2);
    blocker->sceneObject()->SetActive(true);
    UIDriver::Tap("Canvas/Stop");
    // Off again before the press lands, so Stop receives this tap although it was covered when Tap
    // was called.
    blocker->sceneObject()->SetActive(false);
    Step(2);

    EXPECT_EQ(TapLines(),
              (std::vector<std::string>{
                  "Tap Canvas/Go landed on Canvas/Go/Text",
                  "warning: Tap Canvas/Stop landed on Fade/Blocker, not on Canvas/Stop or below it",
                  "warning: Tap Canvas/Empty landed on nothing",
                  "Tap Canvas/Stop landed on Canvas/Stop",
              }))
        << "what counts is what lies under the finger when the press lands";
    EXPECT_EQ(goClicks, 1);
    EXPECT_EQ(stopClicks, 1);
}

} // namespace
