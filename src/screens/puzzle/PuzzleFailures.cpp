/*
 * Runs the steps of the open puzzle that may throw and turns an exception into a session record, a
 * crash report and an alert. The public guards pass their operation and a failure handler to
 * guard(), which calls the handler only when the operation throws. A handler first records the
 * puzzle's state, then reports, then alerts. For taps and input the selection is noted before the
 * operation runs, and recordGrid() writes that note later. After a failed load the alert also
 * leads back and deletes the save.
 */
#include "screens/puzzle/PuzzleFailures.h"

#include "base/Overloaded.h"
#include "kit/navigation/BackEvent.h"
#include "model/catalogue/ScanwordStorage.h"
#include "model/puzzle/GridData.h"
#include "model/puzzle/Letter.h"
#include "model/puzzle/Question.h"
#include "platform/Device.h"
#include "platform/NativeUi.h"
#include "screens/puzzle/OpenPuzzle.h"
#include "services/crash/CrashLogs.h"
#include "services/crash/SessionLog.h"

#include <QJsonObject>

namespace kormela::puzzle {
namespace {

const QString CONTEXT = u"Presenter.ScanwordPresenter."_qs;
const QString ERROR_TITLE = u"Error"_qs;
const QString OK = u"Ok"_qs;
const QString TAP_FAILED = u"Error tap cell"_qs;
const QString VIEW_CELL_IS_NIL = u"viewCellIsNil"_qs;

// Copies the coordinates out, so that the note does not depend on the cell outliving the
// operation. A null cell gives an empty optional, and recordGrid() then leaves that position out.
std::optional<QPoint> positionOf(const Cell* cell)
{
    return cell ? std::optional(QPoint(cell->getX(), cell->getY())) : std::nullopt;
}

// A typed letter goes under "letter", while a hint or a backspace goes under "name", so the two
// kinds can be told apart in the session log.
QJsonObject recordOf(const InputEvent& event)
{
    return std::visit(Overloaded{[](const LetterInput& input) {
                                     return QJsonObject{{u"letter"_qs, input.letter}};
                                 },
                                 [](HintInput) {
                                     return QJsonObject{{u"name"_qs, u"hint"_qs}};
                                 },
                                 [](BackspaceInput) {
                                     return QJsonObject{{u"name"_qs, u"backspace"_qs}};
                                 }},
                      event);
}

} // namespace

bool PuzzleFailures::guardCreateGrid(const Operation& operation)
{
    return guard(operation, [this](const Failure& failure) {
        with_.sessionLog.variablesState({{u"scanwordId"_qs, puzzle_.id}});
        report(u"Error load scanword data. "_qs, u"createGrid"_qs, failure);
        alertAndLeave(ERROR_TITLE, u"Error load scanword data"_qs);
    });
}

bool PuzzleFailures::guardLoadSave(const Operation& operation)
{
    return guard(operation, [this](const Failure& failure) {
        recordSave();
        report(u"Error load save file. "_qs, u"loadData"_qs, failure);
        alertAndLeave(u"Ошибка файла сохранения"_qs, u"Попробуйте открыть сканворд снова."_qs);
    });
}

void PuzzleFailures::guardShowScanword(const Operation& operation)
{
    // The result is dropped on purpose of flow: load() goes on to create the grid manager even
    // when the drawing failed, and the save is kept.
    guard(operation, [this](const Failure& failure) {
        recordSave();
        report(u"Error show scanword. "_qs, u"createScanword"_qs, failure);
        alert(u"Error show scanword"_qs);
    });
}

void PuzzleFailures::guardTap(int x, int y, const Operation& operation)
{
    // Has to come before the operation, which may move the selection. It reads the grid manager
    // outside the try block, so the caller must check first that the puzzle is loaded.
    noteSelection();
    guard(operation, [&](const Failure& failure) {
        with_.sessionLog.variablesState({{u"x"_qs, x}, {u"y"_qs, y}});
        recordGrid();
        report(u"Error tap cell."_qs, u"onTapCell"_qs, failure);
        alert(TAP_FAILED);
    });
}

void PuzzleFailures::guardInput(const InputEvent& event, const Operation& operation)
{
    noteSelection();
    guard(operation, [&](const Failure& failure) {
        with_.sessionLog.variablesState(recordOf(event));
        recordGrid();
        report(u"Error keyboard. "_qs, u"keyboard"_qs, failure);
        alert(u"Error keyboard"_qs);
    });
}

void PuzzleFailures::processError(const grid_event::GridError& error)
{
    // These errors arrive as events of the grid manager, not as exceptions, so there is no stack
    // trace to send. Errors with other names are dropped without a record.
    if (error.name != grid_event::DATA_CELL_IS_NIL && error.name != VIEW_CELL_IS_NIL)
        return;
    with_.sessionLog.variablesState({{u"x"_qs, error.x}, {u"y"_qs, error.y}});
    recordGrid();
    with_.crashLogs.sendError(error.name, CONTEXT + u"processError"_qs);
    alert(TAP_FAILED);
}

bool PuzzleFailures::guard(const Operation& operation, const std::function<void(const Failure&)>& onFailure) const
{
    try {
        operation();
        // Reached only when nothing was thrown. Exceptions that do not derive from std::exception
        // pass through to the caller.
        return true;
    } catch (const std::exception& exception) {
        if (with_.device.info().isSimulator())
            throw;
        // The handler runs outside the try block, so an exception thrown by the handler itself
        // reaches the caller.
        onFailure(Failure::of(exception));
        return false;
    }
}

void PuzzleFailures::noteSelection()
{
    question_ = positionOf(puzzle_.gridManager->getSelectQuestion());
    activeCell_ = positionOf(puzzle_.gridManager->getActiveCell());
}

void PuzzleFailures::recordSave()
{
    QJsonObject record{{u"scanwordId"_qs, puzzle_.id}};
    // Text that is absent gets no key at all, which keeps a missing save distinct from an empty
    // one in the record.
    const auto add = [&](const QString& name, const std::optional<QString>& text) {
        if (text)
            record.insert(name, *text);
    };
    add(u"strSaveV1"_qs, with_.saveManager.getSaveContentV1(puzzle_.folder.name));
    add(u"strSaveV2"_qs, with_.saveManager.getSaveContentV2(puzzle_.folder.name));
    // A puzzle without a row in the storage falls back to a default row, so that reading its
    // words_ids stays valid.
    add(u"words_ids"_qs, with_.storage.getScanwordDataById(puzzle_.id).value_or(ScanwordRow{}).words_ids);
    with_.sessionLog.variablesState(record);
}

void PuzzleFailures::recordGrid()
{
    QJsonObject record{{u"scanwordId"_qs, puzzle_.id},
                       {u"previousPercent"_qs, puzzle_.previousPercent},
                       {u"lastCountCompletedQuestions"_qs, puzzle_.lastCounts.completed},
                       {u"lastCountTotalQuestions"_qs, puzzle_.lastCounts.total},
                       {u"lastCountInputLettersInCurrentVave"_qs, puzzle_.lastKeystrokes}};
    if (puzzle_.grid)
        record.insert(u"dumpGrid", puzzle_.grid->getDump());
    // The name is joined to the axis: an active cell at (3, 5) is written as xActiveCell 3 and
    // yActiveCell 5.
    for (const auto& [name, position] : {std::pair{u"Question"_qs, question_}, {u"ActiveCell"_qs, activeCell_}}) {
        if (position) {
            record.insert(u'x' + name, position->x());
            record.insert(u'y' + name, position->y());
        }
    }
    with_.sessionLog.variablesState(record);
}

void PuzzleFailures::report(const QString& message, const QString& place, const Failure& failure)
{
    // The message of the exception ends the first text and its stack trace ends the second, after
    // a place such as "Presenter.ScanwordPresenter.onTapCell. ".
    with_.crashLogs.sendError(message + failure.message, CONTEXT + place + u". "_qs + failure.stackTrace);
}

void PuzzleFailures::alert(const QString& text)
{
    with_.nativeUi.showAlert({ERROR_TITLE, text, {OK}});
}

void PuzzleFailures::alertAndLeave(const QString& title, const QString& text)
{
    // The folder name is copied into the callback, because puzzle_ is a reference and may describe
    // another puzzle by the time the alert is answered. Until then the save stays on the disk.
    with_.nativeUi.showAlert(lifetime_, {title, text, {OK}}, [this, path = puzzle_.folder.name](int) {
        with_.backEvent.toPrevScene();
        with_.saveManager.remove(path);
    });
}

} // namespace kormela::puzzle
