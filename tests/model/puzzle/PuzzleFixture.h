/// A puzzle that is opened, played and stored the way the puzzle screen does it.
#pragma once

#include "base/Overloaded.h"
#include "model/catalogue/Catalog.h"
#include "model/catalogue/ScanwordStorage.h"
#include "model/puzzle/Letter.h"
#include "model/puzzle/PuzzleLoader.h"
#include "model/puzzle/Question.h"
#include "support/TestCatalog.h"
#include "support/TestPlatform.h"
#include "support/TestPuzzle.h"

#include <gmock/gmock.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace kormela {

// Cells are written as "x,y" throughout the tests, so coordinates in expected strings read in the
// same order as the arguments of typeAt.
inline QString place(int x, int y)
{
    return u"%1,%2"_qs.arg(x).arg(y);
}

inline QString place(const Cell* cell)
{
    // A null cell becomes "none", which lets active() be compared as text even when no cell is
    // active.
    return cell ? place(cell->getX(), cell->getY()) : u"none"_qs;
}

// Turns an event into one line of text, so a test can compare a whole run of events as strings.
// For most kinds the line opens with a fixed word such as "text" or "solved", and takeEvents
// filters by that prefix; changing a word here breaks the tests that ask for it.
inline QString describe(const GridEvent& event)
{
    using namespace grid_event;
    // Indexed by the state's number less one, so numbering has to start at 1: state 4 at cell 2,3
    // gives "lock 2,3". A number outside 1 to 6 makes at() throw instead of printing a wrong word.
    static const std::array states{u"clear"_qs, u"select"_qs,      u"active"_qs,
                                   u"lock"_qs,  u"lock+select"_qs, u"lock+active"_qs};
    return std::visit(
        Overloaded{
            [](const ChangeState& e) { return states.at(static_cast<int>(e.state) - 1) + u' ' + place(e.x, e.y); },
            [](const ChangeTextCell& e) {
                const QString text = u"text %1 %2"_qs.arg(place(e.x, e.y), e.text);
                if (!e.params)
                    return text;
                // With number 3 and a lock the line ends in " #3!"; an absent number prints as 0.
                return text + u" #%1%2"_qs.arg(e.params->number.value_or(0)).arg(e.params->isLock ? "!" : "");
            },
            [](const ChangeQuestion& e) { return u"clue "_qs + e.text; },
            [](const HighlightAnswerBorder& e) {
                return u"border %1 %2"_qs.arg(place(e.cellX1, e.cellY1), place(e.cellX2, e.cellY2));
            },
            [](const ZoomImage& e) { return u"zoom "_qs + e.filename; },
            [](const InsertHintLetter& e) {
                const QString text = u"hint "_qs + place(e.letters.at(0));
                // The count appears just when the event carries one, as in "hint 4,4 1/2".
                return e.countCompleted ? text + u" %1/%2"_qs.arg(*e.countCompleted).arg(e.countTotal.value_or(0))
                                        : text;
            },
            [](const QuestionComplete& e) { return u"solved %1/%2"_qs.arg(e.countCompleted).arg(e.countTotal); },
            [](const GridError& e) { return e.name + u' ' + place(e.x, e.y); }},
        event);
}

/// The message of the error that `work` raises; empty when it raises none.
template <class Work>
std::string errorOf(Work work)
{
    // Exceptions of other types pass through and fail the test.
    try {
        work();
    } catch (const Error& error) {
        return error.what();
    }
    return {};
}

// Plays the part of the screen around the loader: it owns the grid, the save entries and the
// manager, and stores progress as events arrive. Member order matters, because storage is built
// from the catalogue, the loader from storage, and the manager from the grid; destruction runs in
// reverse.
struct PuzzleFixture : testing::Test, TestPlatform {
    static constexpr int ID = 1;

    // Prepares the catalogue and the puzzle files but opens nothing, so a test can plant saves or
    // change the catalogue before it calls open().
    explicit PuzzleFixture(Edition edition = Edition::Plain) : loader(edition, files, preferences, nativeUi, storage)
    {
        createTestCatalog(catalog, files, 2);
        writePuzzle(files, folder);
    }

    // The order is fixed: the save is applied to a finished grid, and the manager is then made
    // from that grid. A second call stands for returning to the puzzle, since grid, entries and
    // manager are replaced and progress comes back from what was stored.
    void open()
    {
        grid = loader.createGrid(folder);
        dataSave = loader.loadSave(*grid, folder);
        manager = loader.createGridManager(
            *grid, [this](const GridEvent& event) { onEvent(event); },
            [this](const QString& message, const QString& context) { reports << message << context; });
        // Drops what was raised while the manager was being made, so takeEvents begins with the
        // player's own moves.
        events.clear();
    }

    void open(const TestPuzzle& puzzle)
    {
        writePuzzle(files, folder, puzzle);
        open();
    }

    // Stores progress the moment it happens: a hint goes to the save file, a solved clue to the
    // catalogue. A plain typed letter reaches neither branch, which is why guesses are lost on
    // reopening.
    void onEvent(const GridEvent& event)
    {
        events << describe(event);
        if (const auto* hint = std::get_if<grid_event::InsertHintLetter>(&event)) {
            dataSave.push_back(SaveEntry::of(*hint->letters.at(0)));
            // The whole list is written each time, not just the new entry.
            loader.saveManager().saveData(folder.name, dataSave);
        } else if (std::holds_alternative<grid_event::QuestionComplete>(event)) {
            storage.saveWords(ID, manager->getJsonSaveIdWords());
        }
    }

    /// Each character is a letter, but "?" is a hint and "<" a backspace.
    void type(const QString& keys)
    {
        for (const QChar key : keys) {
            if (key == u'?')
                manager->insertLetter(HintInput{});
            else if (key == u'<')
                manager->insertLetter(BackspaceInput{});
            else
                manager->insertLetter(LetterInput{key});
        }
    }

    // Taps once; where each further key lands is up to the manager.
    void typeAt(int x, int y, const QString& keys)
    {
        manager->tapCell(x, y);
        type(keys);
    }

    /// The events since the last call, or only those of one kind, joined by "; ".
    QString takeEvents(const QString& kind = {})
    {
        // The list is emptied before filtering, so events of other kinds are discarded too and a
        // later call won't find them.
        QStringList taken = std::exchange(events, {});
        taken.removeIf([&](const QString& event) { return !event.startsWith(kind); });
        return taken.join(u"; ");
    }

    Question& clue(int id) const { return *grid->getQuestionsListSortedById().at(id); }
    QString active() const { return place(manager->getActiveCell()); }
    /// The id of the selected clue; 0 when there is none.
    int selected() const { return manager->getSelectQuestion() ? manager->getSelectQuestion()->getId() : 0; }

    const File folder{u"1/1/"_qs};
    Catalog catalog;
    ScanwordStorage storage{catalog, clock};
    PuzzleLoader loader;
    std::unique_ptr<GridData> grid;
    std::vector<SaveEntry> dataSave;
    std::unique_ptr<GridManager> manager;
    QStringList events;
    QStringList reports;
};

} // namespace kormela
