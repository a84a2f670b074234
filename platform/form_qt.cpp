/*
 * Builds the window as a plain QWidget with dialog flags and fills it with controls. Each Create
 * method makes a control with window_ as its parent and passes it to Adopt, which records
 * ownership in controls_ and applies bounds, font and hint; the method then sets what is specific
 * to its kind. Deletion goes through controls_ before the window itself is deleted, because Qt's
 * parent tree would otherwise delete the widgets first.
 */
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "platform/form.h"
#include "platform/qt_bmp.h"
#include "platform/qt_text.h"

namespace platform {

namespace {

// A dialog frame: caption, system menu and close button; no minimise or maximise button.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint;

QFont ToQFont(const Font& font) {
    QFont qfont(QString::fromUtf8(font.face.data(), static_cast<qsizetype>(font.face.size())));
    qfont.setPixelSize(font.pixelHeight);
    qfont.setBold(font.bold);
    return qfont;
}

void ApplyFont(QWidget* widget, const Font& font) {
    widget->setFont(ToQFont(font));
    if (!font.color)
        return;
    const QColor color(font.color->red, font.color->green, font.color->blue);
    QPalette palette = widget->palette();
    // Widgets draw their text with different roles, so the colour goes into all three: labels use
    // WindowText, push buttons ButtonText, edit fields Text.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

}  // namespace

Form::Form(int clientWidth, int clientHeight, const Font& font)
    : window_(new QWidget(nullptr, kWindowFlags)) {
    window_->setFixedSize(clientWidth, clientHeight);
    ApplyFont(window_, font);
    // The background is the button face.
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window_->setPalette(palette);
    window_->setAutoFillBackground(true);
}

Form::~Form() {
    // The controls delete their widgets, which are children of the window: they go first.
    while (!controls_.empty())
        controls_.pop_back();
    delete window_;
}

void Form::SetCaption(std::u16string_view caption) {
    window_->setWindowTitle(ToQString(caption));
}

void Form::SetIcon(std::span<const unsigned char> bmp) {
    window_->setWindowIcon(QIcon(QPixmap::fromImage(ReadBmp(bmp))));
}

void Form::Show() {
    // The whole window, frame included, goes to the middle of the screen; a frame the window
    // system has not measured yet counts as none.
    window_->winId();
    const QScreen* screen = window_->screen();
    if (screen != nullptr) {
        const QRect frame = window_->frameGeometry();
        const QRect area = screen->geometry();
        // Adding the area's origin keeps the window on its own screen when that screen does not
        // start at 0, 0. A frame of 800 × 600 on a 1920 × 1080 screen at the origin lands at 560,
        // 240.
        window_->move(area.x() + (area.width() - frame.width()) / 2,
                      area.y() + (area.height() - frame.height()) / 2);
    }
    window_->show();
}

void Form::RunOnCreate() {
    // NewForm calls this after the derived form's constructor has finished, so a handler assigned
    // there is already in place.
    if (OnCreate)
        OnCreate(this);
}

template <class T>
T* Form::Adopt(T* control, const ControlSpec& spec) {
    // From here the form owns the control; the pointer handed back to the caller does not own it
    // and dangles once the entry is gone.
    controls_.emplace_back(control);
    QWidget* widget = control->Widget();
    widget->setGeometry(spec.bounds.left, spec.bounds.top, spec.bounds.width, spec.bounds.height);
    if (spec.font != nullptr)
        ApplyFont(widget, *spec.font);
    if (!spec.hint.empty())
        widget->setToolTip(ToQString(spec.hint));
    return control;
}

Button* Form::CreateButton(const ControlSpec& spec) {
    Button* button = Adopt(new Button(window_), spec);
    // The cast is unchecked and relies on Button creating its widget as a QPushButton.
    static_cast<QPushButton*>(button->Widget())->setText(ToQString(spec.text));
    return button;
}

BitButton* Form::CreateBitButton(const ControlSpec& spec, std::span<const unsigned char> glyphBmp) {
    BitButton* button = Adopt(new BitButton(window_), spec);
    button->SetGlyph(glyphBmp);
    return button;
}

Label* Form::CreateLabel(const ControlSpec& spec) {
    Label* label = Adopt(new Label(window_), spec);
    const Qt::Alignment horizontal =
        spec.alignment == TextAlignment::Center ? Qt::AlignHCenter : Qt::AlignLeft;
    static_cast<QLabel*>(label->Widget())->setAlignment(horizontal | Qt::AlignTop);
    label->SetText(spec.text);
    return label;
}

Edit* Form::CreateEdit(const ControlSpec& spec) {
    Edit* edit = Adopt(new Edit(window_), spec);
    edit->SetText(spec.text);
    return edit;
}

Memo* Form::CreateMemo(const ControlSpec& spec) {
    return Adopt(new Memo(window_), spec);
}

Image* Form::CreateImage(const ControlSpec& spec) {
    return Adopt(new Image(window_), spec);
}

void Form::SetTabOrder(std::span<WinControl* const> order) {
    // Qt chains the widgets pair by pair, so the pairs must run front to back: a, b, c gives (a,
    // b), then (b, c). An empty or single-element order does nothing.
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1]->Widget(), order[i]->Widget());
    }
}

void Form::ReleaseControl(Control* control) {
    const auto owned = std::find_if(controls_.begin(), controls_.end(),
                                    [control](const auto& c) { return c.get() == control; });
    // Erasing the entry destroys the control. A pointer the form does not own is left alone,
    // though Release still empties the caller's reference.
    if (owned != controls_.end())
        controls_.erase(owned);
}

}  // namespace platform
