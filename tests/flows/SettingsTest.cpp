/*
 * Checks that switches flipped in the settings are stored and change what happens in a puzzle.
 * effectsSeenIn() plays part of a puzzle and answers with the keys of the switches whose effect it
 * noticed, so one comparison covers eight of them at once, and a restart shows whether they last.
 * Two more flows look at the grid following typed letters and at hints that come with a push
 * message.
 */
#include "app/App.h"
#include "app/scenes/PuzzleScenes.h"
#include "app/scenes/Scenes.h"
#include "base/Json.h"
#include "desktop/DesktopAudio.h"
#include "desktop/DesktopDevice.h"
#include "engine/scenes/SceneManager.h"
#include "fixtures/MenuGame.h"
#include "model/settings/SettingsList.h"
#include "platform/FileSystem.h"
#include "screens/puzzle/grid/SceneGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace kormela {
namespace {

/// Keys of "config.json".
using Keys = std::set<std::string>;

struct SettingsFlow : testing::Test {
    void flip(const QString& label)
    {
        // Turns the wheel one way and then the other, so that rows at both ends of the list can be
        // reached. A row at or below CONTENT_HEIGHT - 20 does not count as found.
        for (const double steps : {20, -20}) {
            game->turnWheel(ScreenGeometry::center, steps);
            game->wait(300ms);
            const auto texts = game->texts();
            const auto row = std::ranges::find(texts, label, &Sighting::name);
            if (row != texts.end() && row->center.y() < CONTENT_HEIGHT - 20)
                return game->tap({30, row->center.y()});
        }
        FAIL() << label.toStdString();
    }

    Keys storedAsOn(const Keys& keys)
    {
        const QJsonValue record = json::decode(game.files().readFile({CONFIG_NAME}));
        Keys on = keys;
        // A key that is missing from the file differs from 1 too, and so counts as off.
        std::erase_if(on, [&](const std::string& key) { return record[QString::fromStdString(key)] != 1; });
        return on;
    }

    bool pushIsDelivered()
    {
        try {
            game->push({});
            return true;
        } catch (const Error&) {
            return false;
        }
    }

    bool seesTextStartingWith(const QString& start)
    {
        return std::ranges::any_of(game->texts(), [&](const Sighting& text) { return text.name.startsWith(start); });
    }

    /// In the grid's coordinates.
    QRectF framedWord()
    {
        // Stays empty when no shape has the highlight colour; if several have it, the last one
        // visited wins.
        QRectF frame;
        game->stage().forEachShown([&](const ui::DisplayObject& object, const QRectF&) {
            const auto* shape = dynamic_cast<const ui::Shape*>(&object);
            if (shape && shape->strokeColor() == SCANWORD_HIGHLIGHT_STROKE_COLOR)
                frame = shape->bounds();
        });
        return frame;
    }

    /// Plays a part of the puzzle, and answers the switches whose effect was to be seen.
    Keys effectsSeenIn(int puzzle)
    {
        Keys seen;
        const auto note = [&seen](const char* key, bool isSeen) {
            if (isSeen)
                seen.insert(key);
        };
        DesktopDevice& device = game->host().device();
        const auto& audio = dynamic_cast<DesktopAudio&>(game.services().audio);
        game.open(puzzle);
        // What opening the puzzle set off is cleared or counted first, so that only later effects
        // are noted.
        device.vibrations = 0;
        game->takeToasts();
        const int sounds = audio.playCount();
        const auto clues = game.clues();

        game.tap(*clues.front()->getLettersCells().front());
        const QRectF word = framedWord();
        game.solve(*clues.front());
        note("autoaim", framedWord() != word);
        note("alert", game->takeToasts().contains(u"Правильно!"_qs));
        note("vibrator", device.vibrations > 0);
        note("sound", audio.playCount() > sounds);

        // Clue 0 is solved above. At most a quarter of the clues follows, for 20 clues the numbers
        // 1 to 5, and the loop ends early once the message is seen.
        for (std::size_t solved = 1; solved <= clues.size() / 4 && !seen.contains("percent"); ++solved) {
            game.solve(*clues[solved]);
            game->wait(1s);
            note("percent", seesTextStartingWith(u"Вы разгадали 15%"_qs));
        }
        // Ends as soon as the joke appears, but takes the full 241 seconds when that switch is
        // off.
        note("joke", game.waitUntil([&] { return game->seesText(u"АНЕКДОТ"_qs); }, 241s));
        note("autoOffDisplay", device.isIdleTimerOn);
        note("notifications", pushIsDelivered());
        game.goBack();
        return seen;
    }

    MenuGame game;
};

TEST_F(SettingsFlow, EachSwitchIsStoredAndActsOnTheNextPuzzle)
{
    const Keys onAtFirst{"joke", "notifications", "autoaim", "vibrator", "alert"};
    const Keys offAtFirst{"autoOffDisplay", "percent", "sound"};
    game.startAtHome();
    EXPECT_EQ(effectsSeenIn(1), onAtFirst);

    game.choose(u"Настройки"_qs);
    for (const SettingsGroup& group : SettingsList())
        for (const SettingsItem& item : group.content)
            flip(item.label);
    // All eight have changed sides. moveGrid is checked only in the file, as effectsSeenIn() does
    // not look for its effect.
    EXPECT_EQ(storedAsOn(onAtFirst), Keys());
    EXPECT_EQ(storedAsOn(offAtFirst), offAtFirst);
    EXPECT_EQ(storedAsOn({"moveGrid"}), Keys{"moveGrid"});
    game->tapImage(u"Images/back-default.png"_qs);
    game->wait(1500ms);
    EXPECT_EQ(game->scene(), u"home"_qs);
    // Another puzzle than before, because the first one is already partly solved.
    EXPECT_EQ(effectsSeenIn(2), offAtFirst);

    game.startAtHome();
    EXPECT_EQ(effectsSeenIn(3), offAtFirst);
}

// A tap moves the grid whatever the switch says, so it shows only when letters are typed.
TEST_F(SettingsFlow, GridFollowsTypedLettersOnceThatIsSwitchedOn)
{
    game.deployment().SCANWORD_TYPE = u"plain"_qs;
    game.startAtHome();
    Services& services = game.services();
    const auto presenter = makeScanwordPresenter(services, addWinScenes(game->host().app().scenes(), services));
    // Registers the grid scene around a presenter that the test holds, so that a letter can be
    // given to it directly. `bars` belongs to the lambda and is shared by the scenes it makes.
    game->host().app().scenes().add(
        routes::SceneGrid, [&services, presenter, bars = std::make_shared<puzzle::MenuBar::Shared>()] {
            return std::make_unique<puzzle::SceneGrid>(puzzle::SceneGrid::Collaborators{
                *presenter, services.device.info(), services.preferences, services.panels, *bars});
        });

    const auto typingMovesTheGrid = [&] {
        game.open(PUZZLE_13_BY_17);
        game->pinch(ScreenGeometry::center, 2);
        game.tap(*game.letters().front());
        game->wait(1s);
        // Drags the grid away from the chosen cell before the anchor is read, so that a later
        // difference comes from the typed letter.
        game->drag({200, 400}, {60, 200}, 1s);
        const QPointF anchor = game.grid().anchor();
        presenter->onEventKeyboard(LetterInput{u"Ъ"_qs});
        game->wait(1s);
        const bool hasMoved = game.grid().anchor() != anchor;
        game.goBack();
        return hasMoved;
    };
    EXPECT_FALSE(typingMovesTheGrid());
    game.choose(u"Настройки"_qs);
    flip(u"Перемещать сканворд по мере ввода букв"_qs);
    EXPECT_TRUE(typingMovesTheGrid());
}

TEST_F(SettingsFlow, PushMessageAddsItsHintsForGood)
{
    game.startAtHome();
    const int hints = game.hints();
    game->push({{u"hints"_qs, 3}});
    game->push({{u"hints"_qs, u"4"_qs}});
    // Text that is not a number adds nothing: 3 + 4 + 0 = 7.
    game->push({{u"hints"_qs, u"много"_qs}});
    EXPECT_EQ(game.hints(), hints + 7);
    game.startAtHome();
    EXPECT_EQ(game.hints(), hints + 7);
}

} // namespace
} // namespace kormela
