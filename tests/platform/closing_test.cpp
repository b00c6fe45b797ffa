// Closing a frame and a modeless window while a field whose check speaks as it loses the focus
// holds a bad value. A close the user asks for leaves the field first: its check runs while the
// window is whole, and when it has something to say, the window stays with the message and the
// field gets the focus back (unless the check gave it to another control). A hide or a destroy
// the program makes runs no check and no message box inside it.
#include "kit/kit.h"

#include "platform/services/services.h"
#include "platform/windows/controls.h"
#include "platform/windows/dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace plat;

constexpr const char* NumberError = "TALLFEIL";

enum class Kind { Frame, Modeless };
enum class Way { Escape, CloseButton, WindowManager };

// A frame with a pane of fields, or a modeless window of fields, open and active, with a field
// checked as a number field of the tools is: a value that is no number is refused with a message
// box and replaced by 0; `moveTo`, when set, is where the check then puts the focus.
class Opened {
public:
    Opened(Kind kind, int moveTo = 0) {
        if (kind == Kind::Frame) {
            frame_ = std::make_unique<FrameWindow>();
            if (!frame_->create("VORNAT", "PMENU")) return;
            if (!fields_.createPane("PPANE", *frame_)) return;
            top_ = frame_.get();
            field = 301;
        } else {
            if (!fields_.create("PTEST", nullptr)) return;
            top_ = &fields_;
            field = 10006;
        }
        fields_.on(field, Notify::KillFocus, [this, moveTo] {
            ++checks;
            const std::string text = fields_.itemText(field, 100);
            if (text.find_first_not_of("0123456789") == std::string::npos) return;
            messageBox(&fields_, NumberError, "VORNAT", MbOk | MbIconExclamation);
            fields_.setItemText(field, "0");
            if (moveTo) fields_.item(moveTo)->setFocus();
        });
        top_->show(true);
        kit::activate(*top_);
    }
    bool made() const { return top_ != nullptr; }
    Window& top() { return *top_; }
    Dialog& fields() { return fields_; }
    void close(Way way) {
        switch (way) {
        case Way::Escape: kit::pressKey(fields_, Qt::Key_Escape); break;
        case Way::CloseButton: kit::click(fields_, IdCancel); break;
        case Way::WindowManager: {
            QCloseEvent close;
            QCoreApplication::sendEvent(top_->widget()->windowHandle(), &close);
            break;
        }
        }
        kit::processEvents();
    }

    int field = 0;
    int checks = 0;

private:
    std::unique_ptr<FrameWindow> frame_;
    Dialog fields_;
    Window* top_ = nullptr;
};

size_t Boxes() { return kit::messageBoxes().size(); }

class ClosingWindows : public kit::GuiTest {};

TEST_F(ClosingWindows, StayWithTheFieldsMessageAndCloseOnceTheFieldIsRight) {
    struct Row {
        Kind kind;
        std::vector<Way> ways;
        int other;  // a control the check may give the focus to
    };
    const Row rows[] = {{Kind::Frame, {Way::WindowManager}, 303},
                        {Kind::Modeless, {Way::Escape, Way::CloseButton, Way::WindowManager}, 10146}};
    for (const Row& row : rows) {
        for (const Way way : row.ways) {
            for (const bool checkMovesFocus : {false, true}) {
                SCOPED_TRACE(std::string(row.kind == Kind::Frame ? "frame" : "modeless window") + ", way " +
                             std::to_string(int(way)) + (checkMovesFocus ? ", the check moves the focus" : ""));
                Opened w(row.kind, checkMovesFocus ? row.other : 0);
                ASSERT_TRUE(w.made());
                ASSERT_TRUE(kit::setField(w.fields(), w.field, "12x"));
                const size_t before = Boxes();
                w.close(way);
                ASSERT_TRUE(w.top().exists());
                EXPECT_TRUE(w.top().widget()->isVisible());
                EXPECT_EQ(w.checks, 1);
                ASSERT_EQ(Boxes(), before + 1);
                EXPECT_EQ(kit::messageBoxes().back().text, NumberError);
                EXPECT_EQ(kit::field(w.fields(), w.field), "0");
                // The Close button keeps the focus the click gave it; the other ways give it back
                // to the field, unless its check gave it to another control.
                const int focused = checkMovesFocus ? row.other : way == Way::CloseButton ? IdCancel : w.field;
                EXPECT_EQ(kit::focusedId(w.fields()), focused);
                // Now right: the next close closes, with no word.
                ASSERT_TRUE(kit::focus(w.fields(), w.field));
                w.close(way);
                EXPECT_FALSE(w.top().exists());
                EXPECT_EQ(Boxes(), before + 1);
            }
        }
    }
}

TEST_F(ClosingWindows, HiddenOrDestroyedRunNoCheck) {
    for (const Kind kind : {Kind::Frame, Kind::Modeless}) {
        for (const bool destroy : {false, true}) {
            SCOPED_TRACE(std::string(kind == Kind::Frame ? "frame" : "modeless window") +
                         (destroy ? ", destroyed" : ", hidden"));
            Opened w(kind);
            ASSERT_TRUE(w.made());
            ASSERT_TRUE(kit::setField(w.fields(), w.field, "12x"));
            const size_t before = Boxes();
            if (destroy) w.top().destroy();
            else w.top().show(false);
            kit::processEvents();
            EXPECT_EQ(w.checks, 0);
            EXPECT_EQ(Boxes(), before);
            EXPECT_EQ(w.top().exists(), !destroy);
            if (!destroy) {
                EXPECT_FALSE(w.top().widget()->isVisible());
                EXPECT_EQ(kit::field(w.fields(), w.field), "12x");
            }
        }
    }
}

}  // namespace
