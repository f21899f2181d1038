/// Keeps a failure of the puzzle from ending the game: records it, reports it and tells the player.
#pragma once

#include "base/Error.h"
#include "base/Lifetime.h"
#include "model/puzzle/GridEvent.h"
#include "model/puzzle/InputEvent.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

namespace kormela {
class BackEvent;
class CrashLogs;
class Device;
class NativeUi;
class SaveManager;
class ScanwordStorage;
class SessionLog;
} // namespace kormela

namespace kormela::puzzle {

struct OpenPuzzle;

/// In the simulator nothing is caught, so that errors surface.
class PuzzleFailures {
public:
    using Operation = std::function<void()>;

    struct Collaborators {
        const Device& device;
        NativeUi& nativeUi;
        SessionLog& sessionLog;
        CrashLogs& crashLogs;
        BackEvent& backEvent;
        const ScanwordStorage& storage;
        SaveManager& saveManager;
    };

    PuzzleFailures(const OpenPuzzle& puzzle, const Collaborators& collaborators) : puzzle_(puzzle), with_(collaborators)
    {}

    // False when the step failed. Its alert then leads back and deletes the puzzle's save.
    bool guardCreateGrid(const Operation& operation);
    bool guardLoadSave(const Operation& operation);

    void guardShowScanword(const Operation& operation);
    void guardTap(int x, int y, const Operation& operation);
    void guardInput(const InputEvent& event, const Operation& operation);

    void processError(const grid_event::GridError& error);

private:
    bool guard(const Operation& operation, const std::function<void(const Failure&)>& onFailure) const;
    void noteSelection();
    void recordSave();
    void recordGrid();
    void report(const QString& message, const QString& place, const Failure& failure);
    void alert(const QString& text);
    void alertAndLeave(const QString& title, const QString& text);

    const OpenPuzzle& puzzle_;
    Collaborators with_;
    // The selection before the last tap or input.
    std::optional<QPoint> question_;
    std::optional<QPoint> activeCell_;
    Lifetime lifetime_;
};

} // namespace kormela::puzzle
