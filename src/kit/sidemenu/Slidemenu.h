/// The panel that slides in from the left edge of the screen. It belongs to no scene and lies above them all.
#pragma once

#include "base/Handle.h"
#include "base/Lifetime.h"
#include "engine/Touch.h"
#include "kit/navigation/Panels.h"
#include "kit/sidemenu/SidebarOptions.h"

#include <functional>
#include <optional>

namespace kormela {

namespace ui {
class Navigator;
class Rect;
class TableView;
} // namespace ui
class FileSystem;
class SidebarHeader;
class Slidemenu;
struct DeviceInfo;

struct SidebarEvent {
    Slidemenu& sidebar;
    /// Nothing when the panel has finished sliding out.
    std::optional<ui::TouchPhase> phase;
    /// Null unless a row was touched.
    const SidebarRow* row = nullptr;
};

/// An invisible strip over the rows follows the finger. It overhangs the panel, and so lies along the edge of the
/// screen while the panel is hidden. It lets every touch through until that turns into a drag.
class Slidemenu final : public SideMenuPanel {
public:
    enum class Status { Hide, Show, Move, Hiding };
    using Listener = std::function<void(const SidebarEvent&)>;

    static constexpr double SIDEBAR_W_FOR_START_MOVE = 20;

    Slidemenu(ui::Stage& stage, const ui::Navigator& navigator, const DeviceInfo& device, const FileSystem& files);
    ~Slidemenu() override;

    const Lifetime& lifetime() const { return lifetime_; }

    /// Builds the panel, hidden, in place of the one before. The other operations need it.
    Slidemenu& newSidebar(Listener listener, const SidebarOptions& options);
    /// `icon` may be empty.
    void addRow(const QString& icon, const QString& label, const SidebarRowOptions& options = {});

    void show() override;
    void hide() override;
    /// Hidden at once, without a change of status.
    void onHide();
    Status getStatus() const { return status_; }
    bool isShown() const override { return status_ == Status::Show; }
    void takeTouch() override;

    void setAvatar(const File& file);
    /// Whether the strip takes touches.
    void setIsSlideMenu(bool isOn);
    void setListener(Listener listener) { listenerOut_ = std::move(listener); }
    /// Lets go of the rows, the strip and the shade, and leaves them on the screen.
    void destroy();

private:
    struct Drag {
        enum class Mode { None, Horizontal, Vertical };

        double panelX = 0;
        double rowsOffset = 0;
        Mode mode = Mode::None;
    };

    void removePanel();
    void setSidebarWidth();
    void createTable(double top);
    void createTouchRect(double top);
    void createVersionLabel();
    void createTextRow(ui::Group& group, QSizeF size, const SidebarRow& row) const;
    void createBackgroud();
    void removeBackgroud();

    double shownX() const;
    double hiddenX() const { return shownX() - width_; }
    void slideTo(double x, std::function<void()> onComplete = {});
    void scrollRowsTo(double offset);

    void onTouchConteiner(const ui::TouchEvent& event);
    void beginDrag();
    void followFinger(Drag& drag, const ui::TouchEvent& event);
    /// The touch can no longer choose a row.
    void becomeDrag();
    bool isRowsAtEnd(const Drag& drag, double dy) const;
    void endDrag();
    void onTouchBackgroud(const ui::TouchEvent& event);
    void onRowTouch(const SidebarRow& row, ui::TouchPhase phase);
    void sendOutEvent(Status status, std::optional<ui::TouchPhase> phase, const SidebarRow* row = nullptr);

    ui::Stage& stage_;
    const ui::Navigator& navigator_;
    const DeviceInfo& device_;
    const FileSystem& files_;

    SidebarOptions options_;
    Listener listenerOut_;
    double width_ = 0;
    Status status_ = Status::Hide;
    Handle slide_;
    /// Of the touch that the strip follows.
    std::optional<Drag> drag_;
    /// The latest touch on the strip has not become a drag, so it may choose a row.
    bool isTap_ = false;

    Ref<ui::Group> container_;
    Ref<SidebarHeader> logo_;
    Ref<ui::TableView> tableView_;
    Ref<ui::Rect> touchRect_;
    Ref<ui::Rect> backgroud_;
    Lifetime lifetime_;
};

} // namespace kormela
