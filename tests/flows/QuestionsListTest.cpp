/*
 * Drives the list of clues the way a finger would and reads the result back from the texts on the
 * screen. The fixture opens the grid first and then fades to the list; its helpers find a row by
 * its clue, work out where the row's letter boxes lie, and tap or read them there. The flows solve
 * a plain and a keyword puzzle, leave during a fade, and scroll on three screen sizes.
 */
#include "fixtures/PuzzleGame.h"
#include "kit/navigation/Panels.h"
#include "support/TestPuzzle.h"

#include <gtest/gtest.h>

namespace kormela {
namespace {

const QString DELETE_KEY = u"Images/arrow-left.png"_qs;
const QString HINT_KEY = u"Images/lamp.png"_qs;
const QString NEXT_CLUE = u"Images/next-question.png"_qs;
constexpr int PUZZLE = PUZZLE_7_BY_9_WITH_PICTURE;

struct QuestionsList : testing::Test {
    /// Comes from the grid, as the player would.
    void open(int id)
    {
        game.startAt(id);
        game.services().navigator.gotoScene(routes::SceneQuestionsList, {}, ui::fade());
        game->wait(1s);
    }

    // The edition is set before start(), and the puzzle file has to be in place before open()
    // shows it. КОТ and КИТ share their К, КИТ and ТАЗ share their Т, so the nine letters take
    // seven cells.
    void openThreeWords(const QString& edition)
    {
        game.deployment().SCANWORD_TYPE = edition;
        game.start();
        writePuzzle(game.files(), {*std::optional<QString>(game.services().storage.getScanwordPath(PUZZLE))},
                    {{1, 2, true, u"КОТ"_qs, u"Зверь"_qs},
                     {2, 1, false, u"КИТ"_qs, u"Великан"_qs},
                     {1, 4, true, u"ТАЗ"_qs, u"Посуда"_qs}});
        open(PUZZLE);
    }

    // Compares the whole text, so "Зверь (3)" is not taken for the row of Зверь. A text that is
    // not shown gives (-1, -1).
    QPointF placeOf(const QString& text)
    {
        const auto texts = game->texts();
        const auto found = std::ranges::find(texts, text, &Sighting::name);
        return found == texts.end() ? QPointF(-1, -1) : found->center;
    }

    /// Boxes are counted from 0.
    QPointF boxOf(const QString& clue, int box)
    {
        // Box 2 lies 28 + 56 = 84 to the right of originX. For a clue that is not shown the height
        // comes out as -1 + 22 = 21, so the row must be in view.
        return {game->stage().screen().originX + 28 + 28 * box, placeOf(clue).y() + 22};
    }

    void tapBox(const QString& clue, int box)
    {
        game->tap(boxOf(clue, box));
        game->wait(500ms);
    }

    /// What the three boxes of a row show, with "." for an empty one.
    QString row(const QString& clue)
    {
        QString letters = u"..."_qs;
        // Boxes are 28 apart and a text must be closer than 4, so it can fall into one box only.
        // Empty texts are passed over first, because front() needs a character.
        for (const Sighting& text : game->texts())
            for (int box = 0; box < letters.size(); ++box)
                if (!text.name.isEmpty() && (text.center - boxOf(clue, box)).manhattanLength() < 4)
                    letters[box] = text.name.front();
        return letters;
    }

    void type(const QString& letters)
    {
        for (const QChar letter : letters)
            game->tapText(letter);
    }

    bool isKeyboardShown() { return game.services().panels.keyboard && game.services().panels.keyboard->isShown(); }
    bool isSolved() { return game.services().storage.isCompletedScanword(PUZZLE); }

    PuzzleGame game{{{u"tutorial"_qs, 2}, {u"percent"_qs, 0}, {u"enlargeImage"_qs, 0}, {u"autoaim"_qs, 1}}};
};

TEST_F(QuestionsList, SolvesAPlainPuzzle)
{
    openThreeWords(u"scanword"_qs);
    const int hints = game.hints();
    EXPECT_FALSE(isKeyboardShown());

    tapBox(u"Зверь"_qs, 0);
    EXPECT_TRUE(game->seesText(u"Зверь (3)"_qs));
    type(u"КЫ"_qs);
    EXPECT_EQ(row(u"Зверь"_qs), u"КЫ."_qs);
    EXPECT_EQ(row(u"Великан"_qs), u"К.."_qs);
    game->tapImage(DELETE_KEY);
    game->tapImage(DELETE_KEY);
    EXPECT_EQ(row(u"Зверь"_qs), u"К.."_qs);

    tapBox(u"Зверь"_qs, 1);
    game->tapImage(HINT_KEY);
    EXPECT_EQ(game.hints(), hints - 1);
    type(u"Т"_qs);
    EXPECT_TRUE(game->seesText(u"(2)"_qs) && game->seesText(u"(1)"_qs));

    game->tapText(u"РЕШЁННЫЕ"_qs);
    EXPECT_EQ(row(u"Зверь"_qs), u"КОТ"_qs);
    EXPECT_FALSE(game->seesText(u"Посуда"_qs));
    game->tapText(u"НЕРЕШЁННЫЕ"_qs);
    EXPECT_FALSE(game->seesText(u"Зверь"_qs));

    game->back();
    EXPECT_FALSE(isKeyboardShown());
    tapBox(u"Посуда"_qs, 0);
    // Великан already has К from КОТ and gets Т from ТАЗ, so only its И is missing. The fourth
    // letter goes there without another tap and completes the puzzle.
    type(u"ТАЗИ"_qs);
    EXPECT_TRUE(isSolved());
    EXPECT_FALSE(isKeyboardShown());
}

TEST_F(QuestionsList, HidesTheKeyboardAsSoonAsItStartsToFadeOut)
{
    openThreeWords(u"scanword"_qs);
    tapBox(u"Зверь"_qs, 0);
    ASSERT_TRUE(isKeyboardShown());
    game.services().navigator.gotoScene(routes::SceneGrid, {}, ui::fade());
    // About one frame, so the fade is still under way here; the second after it lets the fade end.
    game->wait(16ms);
    EXPECT_FALSE(isKeyboardShown()) << "not at the end of the fade";
    game->wait(1s);
    EXPECT_FALSE(game.services().panels.keyboard || game->seesImage(HINT_KEY));
}

TEST_F(QuestionsList, SolvesAKeywordPuzzle)
{
    openThreeWords(u"keyword"_qs);
    const int hints = game.hints();

    tapBox(u"Посуда"_qs, 0);
    EXPECT_TRUE(game->seesText(u"Посуда (3)"_qs));
    tapBox(u"Посуда"_qs, 2);
    type(u"Ы"_qs);
    EXPECT_EQ(row(u"Посуда"_qs).back(), u'Ы');
    tapBox(u"Посуда"_qs, 2);
    game->tapImage(DELETE_KEY);
    EXPECT_EQ(row(u"Посуда"_qs).back(), u'.');

    tapBox(u"Зверь"_qs, 2);
    game->tapImage(HINT_KEY);
    EXPECT_EQ(game.hints(), hints - 1);
    // The hint was for the Т of КОТ, which has no cell in common with ТАЗ: in a keyword puzzle
    // equal letters are filled in together.
    EXPECT_EQ(row(u"Посуда"_qs).front(), u'Т');

    for (const auto& [clue, answer] :
         {std::pair{u"Зверь"_qs, u"КО"_qs}, {u"Великан"_qs, u"КИ"_qs}, {u"Посуда"_qs, u"ТАЗ"_qs}}) {
        for (int box = 0; box < answer.size(); ++box) {
            // The row is read again for each box, because a letter may have filled boxes
            // elsewhere: К typed for Зверь also shows in Великан. The answers КО and КИ lack their
            // Т, as the hint has put it in.
            if (row(clue)[box] != answer[box]) {
                tapBox(clue, box);
                type(answer[box]);
            }
        }
    }
    EXPECT_TRUE(isSolved());
}

TEST_F(QuestionsList, ScrollsByFingerAndByArrowAndLeadsBackToTheGrid)
{
    for (const QSize screen : {QSize(640, 1138), QSize(1080, 2340), QSize(1536, 2048)}) {
        game.options.screen = screen;
        open(PUZZLE_13_BY_17);
        const auto shownRows = [&] { return game->texts().at(4).name; };
        const QString top = shownRows();
        const QPointF box = boxOf(top, 0) + QPointF(0, 300);

        game->drag(box, box - QPointF(0, 200), 200ms);
        EXPECT_NE(shownRows(), top);
        EXPECT_FALSE(isKeyboardShown());

        // The drag has moved the first row away; tapBox() needs it back in view, so the tab is
        // tapped first.
        game->tapText(u"НЕРЕШЁННЫЕ"_qs);
        tapBox(top, 1);
        game->tapImage(HINT_KEY);
        type(u"Ж"_qs);
        game->wait(500ms);
        game.shot(u"list-%1"_qs.arg(screen.width()));
        for (int step = 0; step < 12; ++step)
            game->tapImage(NEXT_CLUE);
        game->wait(500ms);
        EXPECT_FALSE(game->seesText(top));
        game.shot(u"list-scrolled-%1"_qs.arg(screen.width()));

        game->tapImage(u"Images/back-default.png"_qs);
        game->wait(1s);
        EXPECT_EQ(game->scene(), routes::SceneGrid);
        EXPECT_FALSE(game.services().panels.keyboard || game->seesImage(HINT_KEY));
    }
}

} // namespace
} // namespace kormela
