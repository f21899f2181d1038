/*
 * Sends touches, wheel turns and driver commands to the puzzle screen and checks the letters,
 * hints, scale, frames and popups that result. The fixture starts the game on a puzzle and finds
 * cells on the screen, while gestures are built from presses, moves and releases with waits
 * between them, as timing decides how a touch is understood. Places on the grid have to be looked
 * up again after a gesture, because the grid pans, glides and zooms. Tests of touch rules run
 * once; those that depend on layout are repeated on three screen sizes and save screenshots.
 */
#include "drive/Commands.h"
#include "engine/display/Canvas.h"
#include "fixtures/PuzzleGame.h"
#include "kit/PopupMessage.h"
#include "kit/routes/ShopRoutes.h"
#include "model/puzzle/Jokes.h"

#include <gtest/gtest.h>

namespace kormela {
namespace {

constexpr QPointF MIDDLE = ScreenGeometry::center;
const QString CART = u"Images/cart-default.png"_qs;

// Runs gestures that start or end on a letter cell and could be mistaken for a tap, first in
// normal mode, where a tap enters a letter, and then in hint mode, where it spends a hint.
TEST(PuzzleScreen, NoPanOrPinchEntersALetterOrSpendsAHint)
{
    PuzzleGame game;
    game.startAt(PUZZLE_13_BY_17);
    ui::Touches& touches = game->stage().touches();
    const QString untouched = game.entered();
    const int hints = game.hints();
    const auto onLetter = [&](int x, int y) { return cellCenter(game.driver(), x, y); };
    // A point near the lower edge, outside the grid, for touches that begin or rest beside it.
    const QPointF blank(100, CONTENT_HEIGHT - 10);

    // Each is given the middles of two letter cells.
    const std::pair<const char*, std::function<void(QPointF, QPointF)>> gestures[] = {
        {"a pan that rests before lifting", [&](QPointF a, QPointF b) { game->drag(a, b, 2s); }},
        {"a flick within one frame",
         [&](QPointF a, QPointF b) {
             // There is no move and no frame between press and release, so only the place of the
             // release tells that the finger has travelled.
             touches.press(0, a);
             touches.release(0, b);
         }},
        {"a pan that comes back",
         [&](QPointF a, QPointF b) {
             // The finger lifts exactly where it went down. Comparing the two ends would call this
             // a tap, so the way between them has to count.
             touches.press(0, a);
             touches.move(0, b);
             game->wait(1s);
             touches.release(0, a);
         }},
        {"two resting fingers that lift in turn",
         [&](QPointF a, QPointF b) {
             // After the first finger lifts, the second is alone on a cell and lifts without
             // moving, which must not pass for a tap of its own.
             touches.press(0, a);
             game->wait(1s);
             touches.press(1, b);
             touches.release(0, a);
             game->wait(1s);
             touches.release(1, b);
         }},
        {"a pinch with one finger beside the grid",
         [&](QPointF a, QPointF) {
             // The finger on the cell never moves and is the last to lift; only the other finger's
             // visit makes this a pinch.
             touches.press(0, a);
             touches.press(1, blank);
             touches.release(1, blank);
             touches.release(0, a);
         }},
        {"a touch from the blank screen", [&](QPointF a, QPointF) { game->drag(blank, a); }},
        {"a touch from the banner",
         [&](QPointF a, QPointF) {
             game->drag({160, 20}, a);
         }},
        {"a touch from the back button",
         [&](QPointF a, QPointF) {
             game->drag({40, 80}, a);
         }},
        {"a flick onto the back button",
         [&](QPointF a, QPointF) {
             // The release lands on the back button, but the press did not begin there, so the
             // scene must stay the same.
             touches.press(0, a);
             touches.release(0, {40, 80});
         }},
        {"a touch that the system takes away",
         [&](QPointF a, QPointF) {
             touches.press(0, a);
             touches.cancelAll();
         }},
    };
    for (const bool isHintMode : {false, true}) {
        if (isHintMode)
            game.toggleHintMode();
        for (const auto& [name, gesture] : gestures) {
            // The middles are worked out anew for each gesture, since the pans before it may have
            // moved the grid.
            gesture(onLetter(6, 9), onLetter(9, 9));
            game->wait(1s);
            EXPECT_EQ(game.entered(), untouched) << name;
            EXPECT_EQ(game.hints(), hints) << name;
            ASSERT_EQ(game->scene(), QString(routes::SceneGrid)) << name;
        }
    }

    // Hint mode is still on from the last round of the loop, so this touch costs one hint. It also
    // proves that the cell does react to a real tap, without which the checks above would mean
    // little.
    game->hold(onLetter(6, 9), 1s);
    EXPECT_EQ(game.hints(), hints - 1) << "a slow tap is still a tap";
}

/// The cell whose view lies at a point of the screen, if any.
const Cell* cellUnder(PuzzleGame& game, QPointF point)
{
    for (const Cell* cell : game.cells())
        if (game.grid().getCell(cell->getX(), cell->getY())->getView().contentBounds().contains(point))
            return cell;
    return nullptr;
}

// Accepts null, for which the cast gives null, so the result of `cellUnder` can be passed straight
// in. A clue or a locked letter gives null too.
const LetterBivoro* openLetter(const Cell* cell)
{
    const auto* letter = dynamic_cast<const LetterBivoro*>(cell);
    return letter && !letter->isLock() ? letter : nullptr;
}

/// How many letters differ.
int changes(const QString& before, const QString& after)
{
    // Goes by the length of `before`, so `after` must be at least as long. "АБ" and "АВ" differ in
    // one place and give 1.
    int count = 0;
    for (qsizetype i = 0; i < before.size(); ++i)
        count += before[i] != after[i];
    return count;
}

// Four taps at chosen intervals show which cell a tap belongs to. The first enters the upper
// letter and sets the grid gliding. The second, 200 ms later at the same point, still belongs to
// the first cell and changes it to the lower letter, though another cell is under the finger by
// then. A tap after 400 ms, or one half a cell aside, goes to the cell under it.
TEST(PuzzleScreen, AQuickSecondTapNearTheFirstGoesToItsCellWhereverTheGridHasGlided)
{
    PuzzleGame game;
    game.startAt(PUZZLE_13_BY_17);
    ui::Touches& touches = game->stage().touches();
    game->pinch(MIDDLE, 2);
    game->wait(1s);
    EXPECT_NEAR(game.grid().xScale(), 2 * CONTENT_WIDTH / game.grid().width(), 1e-6) << "twice the fit";
    // The side of a cell on the screen at the present scale, so that distances below can be given
    // in cells.
    const double side = SCANWORD_CELL_SIZE * game.grid().xScale();
    const auto tapAt = [&](QPointF point) {
        touches.press(0, point);
        game->wait(32ms);
        touches.release(0, point);
    };

    // Far enough from the middle that the glide puts another cell under the finger.
    const QPointF point = MIDDLE + QPointF(-2, 3) * side;
    const LetterBivoro* first = openLetter(cellUnder(game, point));
    ASSERT_TRUE(first);
    QString entered = game.entered();
    tapAt(point);
    EXPECT_EQ(first->getUserChar(), first->getUpperChar());
    EXPECT_EQ(changes(entered, game.entered()), 1);

    entered = game.entered();
    game->wait(200ms);
    // If the same cell were still there, the second tap would prove nothing about where it is
    // sent.
    ASSERT_NE(cellUnder(game, point), first) << "the grid has not glided";
    tapAt(point);
    EXPECT_EQ(first->getUserChar(), first->getLowerChar());
    EXPECT_EQ(changes(entered, game.entered()), 1) << "no other cell changes";

    entered = game.entered();
    game->wait(400ms);
    const LetterBivoro* under = openLetter(cellUnder(game, point));
    // The cell must be another one and empty, so that its first tap can be told by the upper
    // letter.
    ASSERT_TRUE(under && under != first && under->getUserChar().isEmpty());
    tapAt(point);
    EXPECT_EQ(under->getUserChar(), under->getUpperChar()) << "a tap 400 ms later goes to the cell under it";
    EXPECT_EQ(changes(entered, game.entered()), 1);

    // Soon after a tap, but half a cell away from it.
    entered = game.entered();
    game->wait(200ms);
    // Only 200 ms after the last tap, so distance alone decides here. Half a cell is already too
    // far to count as a second tap.
    const QPointF aside = point + QPointF(side / 2, 0);
    const LetterBivoro* beside = openLetter(cellUnder(game, aside));
    ASSERT_TRUE(beside && beside != under && beside->getUserChar().isEmpty());
    tapAt(aside);
    EXPECT_EQ(beside->getUserChar(), beside->getUpperChar());
    EXPECT_EQ(changes(entered, game.entered()), 1);

    // Neither a pan nor a pinch that begins there enters anything.
    entered = game.entered();
    // Both gestures begin where the last tap was, and the pan starts only 100 ms after it, so it
    // could be taken for a second tap.
    game->wait(100ms);
    game->drag(aside, aside + QPointF(side, side));
    game->wait(100ms);
    game->pinch(aside, 1.5);
    EXPECT_EQ(game.entered(), entered);
}

TEST(PuzzleScreen, FollowsAFastMouseIsSharpAtRestAndThenPaintsNothing)
{
    PuzzleGame game;
    game.startAt(PUZZLE_13_BY_17);
    ui::Stage& stage = game->stage();
    game->pinch(MIDDLE, 2);
    const QRectF before = game.grid().contentBounds();
    EXPECT_NEAR(before.width(), 2 * CONTENT_WIDTH, 1e-6);

    stage.touches().press(0, MIDDLE);
    // Moves come every millisecond, more often than frames are drawn. The 200 steps of (0.3, 0.2)
    // add up to (60, 40), and the grid must have moved by just that, with no step lost.
    for (int time = 1; time <= 200; ++time) {
        stage.touches().move(0, MIDDLE + QPointF(0.3, 0.2) * time);
        game->wait(1ms);
    }
    // Leaves time for a frame to take in the last move before the position is compared.
    game->wait(20ms);
    EXPECT_EQ(game.grid().contentBounds(), before.translated(60, 40));
    stage.touches().release(0, MIDDLE + QPointF(60, 40));

    // A picture that was scaled would blend the edges of the clue blocks, which are painted on whole pixels.
    const auto longestBlend = [&] {
        // Walks right from the middle of a clue block to its line and counts pixels that are not
        // of the block's colour. A scaled picture would have mixed colours before the line; a
        // sharp one gives 0. The walk stops only at a pixel of the line's colour, so the cell must
        // be on the screen with its line to the right.
        stage.render();
        const QRgb line = ui::toQColor(SCANWORD_CELL_STROKE_COLOR).rgb();
        const QRgb block = ui::toQColor(SCANWORD_QUESTION_CELL_COLOR).rgb();
        QPoint pixel = (cellCenter(game.driver(), 8, 11) * stage.pixelsPerUnit()).toPoint();
        int blended = 0;
        for (; stage.frame().pixel(pixel) != line; ++pixel.rx())
            blended += stage.frame().pixel(pixel) != block;
        return blended;
    };
    game->turnWheel(MIDDLE, -100);
    for (int notch = 0; notch < 8; ++notch) {
        game->turnWheel(MIDDLE, 1);
        // Draws once straight after the notch, so the check after the rest shows that the sharp
        // picture has replaced whatever this frame held.
        stage.render();
        game->wait(1s);
        EXPECT_EQ(longestBlend(), 0) << notch;
    }

    // The frame counter must stand still for a whole minute once nothing moves, or the game would
    // be painting at rest.
    const int frames = game->frames();
    game->wait(60s);
    EXPECT_EQ(game->frames(), frames);
}

TEST(PuzzleScreen, ATapOnAClueOnlySelectsItsWordUnlessHintsAreOn)
{
    PuzzleGame game;
    game.startAt(PUZZLE_7_BY_9_WITH_PICTURE);
    const Question& solved = *game.clues().front();
    game.solve(solved);
    const Question& clue = *game.clues().back();
    const auto& letter = dynamic_cast<const LetterBivoro&>(*clue.getFirstUnlockLetter());

    game.tap(letter);
    game.tap(clue);
    EXPECT_EQ(letter.getUserChar(), letter.getUpperChar());
    // Selecting the solved clue between two taps on the same letter must not send the second tap
    // elsewhere: the letter goes from upper to lower.
    game.tap(solved);
    game.tap(letter);
    EXPECT_EQ(letter.getUserChar(), letter.getLowerChar()) << "a solved clue leaves no letter active";

    game.toggleHintMode();
    // The two taps in hint mode cost one hint together: the letter is revealed once, and the count
    // goes from 20 to 19.
    game.tap(clue);
    game.tap(letter);
    EXPECT_TRUE(letter.isLock());
    EXPECT_TRUE(game->seesText(u"19"_qs)) << "a revealed letter costs nothing";
    game.toggleHintMode();
    // The first letter is locked now, so this call finds the next one. With hint mode off the tap
    // leaves the count at 19.
    game.tap(*clue.getFirstUnlockLetter());
    EXPECT_EQ(game.hints(), 19);
}

TEST(PuzzleScreen, TheDriverTapsCellsByNumberUntilTheHintsRunOut)
{
    PuzzleGame game({{u"tutorial"_qs, 2}, {u"howToBuy"_qs, 0}, {u"hints"_qs, QJsonObject{{u"count"_qs, 1}}}});
    const auto run = [&](const char* line) { return execute(game.driver(), QString::fromUtf8(line))[u"ok"].toBool(); };
    game.start();
    EXPECT_FALSE(run("tap cell 1 2")) << "no grid";
    game.open(PUZZLE_13_BY_17);
    // These must be refused and not rounded or filled in: 1.5 is no whole number, and the last
    // line lacks the second one.
    for (const char* line : {"tap cell 4 1", "tap cell 14 1", "tap cell 0 1", "tap cell 1.5 2", "tap cell 1"})
        EXPECT_FALSE(run(line)) << line;

    game.toggleHintMode();
    // The driver reaches a cell that the menu covers. In hint mode this uses up the only hint.
    EXPECT_TRUE(run("tap cell 12 4")) << "under the menu";
    EXPECT_TRUE(game.grid().getCell(12, 4)->getDataCell().isLock());
    EXPECT_EQ(game.hints(), 0);

    // The command succeeds although no hint is left: the tap reaches the cell, and the offer to
    // buy opens in place of a revealed letter.
    EXPECT_TRUE(run("tap cell 1 2"));
    game->wait(1s);
    EXPECT_EQ(game->overlay(), QString(routes::quickBuy));
    EXPECT_FALSE(run("tap cell 1 2")) << "under the overlay";
    game->tapText(u"НЕТ"_qs);
    game->wait(1s);
    game.toggleHintMode();
    EXPECT_TRUE(run("tap cell 1 2"));
    EXPECT_EQ(game.grid().getCell(1, 2)->getDataCell().asLetter()->getUserChar(), u"Ч"_qs);
}

struct PuzzleScreenOn : testing::TestWithParam<QSize> {
    void shot(const QString& name) { game.shot(u"puzzle-%1-%2"_qs.arg(GetParam().width()).arg(name)); }
    void startAt(int id, const QJsonObject& settings = {})
    {
        // The screen and the settings are set before the start, so the game comes up with them.
        // The test can call this again for a fresh start.
        game.options.screen = GetParam();
        game.configure(settings);
        game.startAt(id);
    }
    /// Raises `Error` unless there is one and all of it is on the screen.
    const PopupMessage& popup()
    {
        const PopupMessage* found = nullptr;
        game->stage().forEachShown([&](const ui::DisplayObject& object, const QRectF&) {
            if (const auto* shown = dynamic_cast<const PopupMessage*>(&object))
                found = shown;
        });
        // The screen is widened by one unit on each side, so that rounding at the edges does not
        // count as a popup cut off.
        if (!found || !game->stage().screen().rect().adjusted(-1, -1, 1, 1).contains(found->contentBounds()))
            throw Error(u"no whole popup is on the screen"_qs);
        return *found;
    }

    PuzzleGame game;
};

TEST_P(PuzzleScreenOn, EveryCellOfTheLargestGridComesClearByPanningAtAnyScale)
{
    startAt(PUZZLE_13_BY_17);
    shot(u"largest"_qs);
    // The wheel turns give three zooms: none, a little and far more than a few notches. The puzzle
    // is opened again after each, so the next turn starts from a fresh grid.
    for (const double notches : {0, 2, 100}) {
        game->turnWheel(MIDDLE, notches);
        const double scale = game.grid().xScale();
        for (const Cell* cell : game.cells()) {
            const Letter* letter = cell->asLetter();
            const QString before = letter ? letter->getUserChar() : QString();
            game.tap(*cell);
            // A clue has no letter and a locked letter cannot change, so only open letters must
            // show that the tap arrived.
            EXPECT_TRUE(!letter || letter->isLock() || letter->getUserChar() != before)
                << cell->getX() << ", " << cell->getY();
        }
        // The cells must have been brought into reach by panning alone, without zooming out.
        EXPECT_EQ(game.grid().xScale(), scale);
        game.open(PUZZLE_13_BY_17);
    }
}

TEST_P(PuzzleScreenOn, ShowsTheTutorialThePopupsAndTheOverlays)
{
    startAt(PUZZLE_7_BY_9_WITH_PICTURE,
            {{u"tutorial"_qs, 1}, {u"enlargeImage"_qs, 1}, {u"joke"_qs, 1}, {u"percent"_qs, 1}});
    for (int step = 1; step <= 5; ++step) {
        if (step > 1)
            game->tapText(u"ДАЛЕЕ"_qs);
        game->wait(2s);
        shot(u"tutorial%1"_qs.arg(step));
    }
    game->tapText(u"ЗАВЕРШИТЬ\nОБУЧЕНИЕ"_qs);

    game->tapImage(u"Images/askvk-default.png"_qs);
    game->wait(1s);
    shot(u"askVK"_qs);
    // A tap beside the dialog's button must neither close the dialog, whose button is tapped next,
    // nor go through to the grid.
    game->tap({20, 400});
    game->tapText(u"ПЕРЕЙТИ"_qs);
    game->wait(1s);
    EXPECT_EQ(game->openedUrls(), QStringList(game.deployment().VK_COMMUNITY_URL));
    EXPECT_TRUE(game->seesImage(CART)) << "no touch has reached the grid";

    const auto clues = game.clues();
    game.tap(**std::ranges::find_if(clues, &Question::isImage));
    game->wait(1s);
    EXPECT_EQ(game->overlay(), QString(routes::zoomImage));
    EXPECT_FALSE(game->seesImage(CART));
    shot(u"zoomImage"_qs);
    game->tap(MIDDLE);
    game->wait(1s);
    EXPECT_EQ(game->overlay(), QString());

    // Solves clues in turn until at least 15 percent is done, the mark at which the popup appears.
    // `at` throws if the clues run out first.
    for (std::size_t i = 0; game.services().storage.getPercentComplete(PUZZLE_7_BY_9_WITH_PICTURE) < 15; ++i)
        game.solve(*clues.at(i));
    game->wait(3s);
    EXPECT_EQ(popup().text().text(),
              u"Вы разгадали 15% сканворда! Разгадайте сканворд полностью, чтобы оценить его."_qs);
    shot(u"percent"_qs);

    ASSERT_TRUE(game.waitUntil([&] { return game->seesText(u"АНЕКДОТ"_qs); }, 240s));
    game->wait(2s);
    shot(u"joke"_qs);
    game->tapText(u"АНЕКДОТ"_qs);
    game->wait(20s);
    EXPECT_TRUE(Jokes().contains(popup().text().text()));
    shot(u"joke-whole"_qs);
    game->tapImage(u"Images/button_close_popup.png"_qs);

    // Trying one letter again and again.
    const Question& hard = *clues.back();
    // Stops as soon as a popup shows its close button, and after 60 taps at the latest; without a
    // popup, `popup()` below raises an error.
    for (int tries = 0; tries < 60 && !game->seesImage(u"Images/button_close_popup.png"_qs); ++tries)
        game.tap(*hard.getFirstUnlockLetter());
    game->wait(2s);
    shot(u"shop-prompt"_qs);
    game->tapText(popup().text().text());
    EXPECT_EQ(game->scene(), QString(routes::shop));
}

TEST_P(PuzzleScreenOn, SlidesTheMenuItemsOutOverTheMenuPicture)
{
    startAt(PUZZLE_13_BY_17);
    shot(u"menu-open"_qs);
    const QString menu = u"Images/menuBar_back.png"_qs;
    game->tapImage(menu);
    game->wait(1s);
    ASSERT_FALSE(game->seesImage(CART));
    const auto shown = game->images();
    // Both places are noted while the menu is closed, since the items slide out over them a moment
    // later.
    const QPointF center = std::ranges::find(shown, menu, &Sighting::name)->center;
    const auto texts = game->texts();
    const QPointF count = std::ranges::find(texts, u"0"_qs, &Sighting::name)->center;

    game->tapImage(menu);
    // After 24 ms the items are still on their way and overlap the menu picture. The first object
    // at each point is the one in front, and it must be an item.
    game->wait(24ms);
    shot(u"menu-sliding"_qs);
    for (const QPointF point : {center, count}) {
        const auto* front = dynamic_cast<const ui::Shape*>(game->stage().touches().objectsAt(point).front());
        ASSERT_TRUE(front && front->picture());
        EXPECT_NE(front->picture()->name, menu) << "an item lies over the picture and its text";
    }

    game->wait(1s);
    shot(u"menu-open-again"_qs);
    EXPECT_TRUE(game->seesImage(CART));
}

TEST_P(PuzzleScreenOn, ShowsEveryEdition)
{
    for (const QString& edition : {u"bivoro"_qs, u"keyword"_qs, u"scanword"_qs}) {
        game.deployment().SCANWORD_TYPE = edition;
        startAt(PUZZLE_7_BY_9_WITH_PICTURE, {{u"enlargeQuestion"_qs, 1}, {u"percent"_qs, 0}});
        const auto clues = game.clues();
        const Question& clue = **std::ranges::find_if_not(clues, &Question::isLock);
        game.toggleHintMode();
        // Revealing the letters one by one with hints must lock the clue itself in every edition,
        // not just its letters.
        for (const Letter* letter : clue.getLettersCells())
            game.tap(*letter);
        EXPECT_TRUE(clue.isLock()) << qPrintable(edition);
        game.toggleHintMode();
        game.tap(*clues.back()->getFirstUnlockLetter());
        game->wait(5s);
        shot(edition);
    }
}

// The width alone names each run and its screenshots, as in puzzle-640-largest, so two screens of
// the same width would clash.
INSTANTIATE_TEST_SUITE_P(Screens, PuzzleScreenOn,
                         testing::Values(QSize(640, 1138), QSize(1080, 2340), QSize(1536, 2048)),
                         [](const auto& screen) { return std::to_string(screen.param.width()); });

} // namespace
} // namespace kormela
