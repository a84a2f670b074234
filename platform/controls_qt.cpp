#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <limits>

#include "platform/controls.h"
#include "platform/jpeg_decoder.h"
#include "platform/qt_bmp.h"
#include "platform/qt_text.h"
#include "platform/virtual_key_qt.h"

namespace platform {

namespace {

ShiftState ShiftOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
            modifiers.testFlag(Qt::AltModifier)};
}

// Key-down, then key-press for each character the key types. The handlers get copies: a
// changed key changes nothing, and the widget's own handling follows in every case.
void RaiseKeyDown(Object* sender, const KeyEvent& onKeyDown, const KeyPressEvent* onKeyPress,
                  const QKeyEvent& event) {
    if (onKeyDown) {
        std::uint16_t key = VirtualKeyOf(event);
        onKeyDown(sender, key, ShiftOf(event));
    }
    // Qt gives Delete the text U+007F; like the arrows, it types no character.
    if (onKeyPress == nullptr || event.key() == Qt::Key_Delete)
        return;
    for (const QChar ch : event.text()) {
        if (!*onKeyPress)
            return;
        char16_t key = ch.unicode();
        (*onKeyPress)(sender, key);
    }
}

// Qt reports a held key as release and press pairs; only the final release is a key-up.
void RaiseKeyUp(Object* sender, const KeyEvent& onKeyUp, const QKeyEvent& event) {
    if (!onKeyUp || event.isAutoRepeat())
        return;
    std::uint16_t key = VirtualKeyOf(event);
    onKeyUp(sender, key, ShiftOf(event));
}

class ButtonWidget final : public QPushButton {
  public:
    explicit ButtonWidget(QWidget* parent) : QPushButton(parent) {
        setAutoDefault(false);
        setDefault(false);
    }

    void SetGlyph(const QPixmap& glyph) {
        glyph_ = glyph;
        update();
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        if (glyph_.isNull()) {
            QPushButton::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        painter.drawControl(QStyle::CE_PushButtonBevel, option);
        const QSize size = glyph_.deviceIndependentSize().toSize();
        painter.drawPixmap((width() - size.width()) / 2, (height() - size.height()) / 2, glyph_);
    }

  private:
    QPixmap glyph_;
};

class EditWidget final : public QLineEdit {
  public:
    EditWidget(QWidget* parent, Edit& owner) : QLineEdit(parent), owner_(owner) {
        // QLineEdit cuts its text at 32767 characters by default.
        setMaxLength(std::numeric_limits<int>::max());
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        RaiseKeyDown(&owner_, owner_.OnKeyDown, &owner_.OnKeyPress, *event);
        QLineEdit::keyPressEvent(event);
    }

    void keyReleaseEvent(QKeyEvent* event) override {
        RaiseKeyUp(&owner_, owner_.OnKeyUp, *event);
        QLineEdit::keyReleaseEvent(event);
    }

  private:
    Edit& owner_;
};

// The memo keeps its lines in a list as well as in its document. Between BeginUpdate and
// EndUpdate only the list changes, and EndUpdate lays the document out once: a search that
// writes hundreds of lines pays for one layout, not one per line. Each line is stored in the
// document with its line break, so the document always ends in an empty block that is no
// line: n lines are n + 1 blocks.
class MemoWidget final : public QPlainTextEdit {
  public:
    MemoWidget(QWidget* parent, Memo& owner) : QPlainTextEdit(parent), owner_(owner) {
        setReadOnly(true);
        // Read-only still lets the user place the caret with the keyboard, select and copy.
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setTabChangesFocus(true);
        setUndoRedoEnabled(false);
        document()->setDocumentMargin(2);
    }

    const QStringList& Lines() const { return lines_; }
    bool Updating() const { return updates_ > 0; }

    void Append(const QStringList& lines) {
        lines_.append(lines);
        if (Updating())
            return;
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(WithBreaks(lines));
    }

    void Insert(int index, const QStringList& lines) {
        const int at = std::clamp<int>(index, 0, lines_.size());
        if (at == lines_.size()) {
            Append(lines);
            return;
        }
        for (int i = 0; i < lines.size(); ++i)
            lines_.insert(at + i, lines[i]);
        if (Updating())
            return;
        QTextCursor cursor(document()->findBlockByNumber(at));
        cursor.insertText(WithBreaks(lines));
    }

    void ClearLines() {
        lines_.clear();
        if (!Updating())
            clear();
    }

    void BeginUpdate() { ++updates_; }

    void EndUpdate() {
        if (updates_ == 0 || --updates_ > 0)
            return;
        setPlainText(WithBreaks(lines_));
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        RaiseKeyDown(&owner_, owner_.OnKeyDown, nullptr, *event);
        QPlainTextEdit::keyPressEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        QPlainTextEdit::mouseDoubleClickEvent(event);
        if (owner_.OnDblClick)
            owner_.OnDblClick(&owner_);
    }

  private:
    static QString WithBreaks(const QStringList& lines) {
        QString text;
        for (const QString& line : lines)
            text.append(line).append(QLatin1Char('\n'));
        return text;
    }

    Memo& owner_;
    QStringList lines_;
    int updates_ = 0;
};

// Shows its picture stretched to its own size, scaled smoothly once per size.
class ImageWidget final : public QWidget {
  public:
    explicit ImageWidget(QWidget* parent) : QWidget(parent) {}

    void SetPicture(QImage picture) {
        picture_ = std::move(picture);
        scaled_ = {};
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (picture_.isNull())
            return;
        const QSize target = size() * devicePixelRatioF();
        if (scaled_.size() != target) {
            scaled_ = QPixmap::fromImage(
                picture_.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            scaled_.setDevicePixelRatio(devicePixelRatioF());
        }
        QPainter(this).drawPixmap(0, 0, scaled_);
    }

  private:
    QImage picture_;
    QPixmap scaled_;
};

QLineEdit* LineEditOf(QWidget* widget) {
    return static_cast<QLineEdit*>(widget);
}
QPlainTextEdit* EditorOf(QWidget* widget) {
    return static_cast<QPlainTextEdit*>(widget);
}

MemoWidget* MemoOf(QWidget* widget) {
    return static_cast<MemoWidget*>(widget);
}

// A text with line breaks is as many lines as it has parts.
QStringList LinesOf(std::u16string_view line) {
    QString text = ToQString(line);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

}  // namespace

Control::Control(QWidget* widget) : widget_(widget) {}

Control::~Control() {
    delete widget_;
}

void Control::Show() {
    widget_->show();
}

void Control::Hide() {
    // Hiding the focused control leaves no control focused. Qt would pass the focus on to
    // the next control, and keep it on the hidden one when no other is shown.
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && (focus == widget_ || widget_->isAncestorOf(focus)))
        focus->clearFocus();
    widget_->hide();
}

bool Control::Visible() const {
    return !widget_->isHidden();
}

void WinControl::SetFocus() {
    Widget()->setFocus(Qt::OtherFocusReason);
}

Button::Button(QWidget* parent) : WinControl(new ButtonWidget(parent)) {
    QObject::connect(static_cast<QPushButton*>(Widget()), &QPushButton::clicked, Widget(), [this] {
        if (OnClick)
            OnClick(this);
    });
}

bool BitButton::SetGlyph(std::span<const unsigned char> bmp) {
    const QImage glyph = ReadBmp(bmp);
    static_cast<ButtonWidget*>(Widget())->SetGlyph(QPixmap::fromImage(glyph));
    return !glyph.isNull();
}

Label::Label(QWidget* parent) : Control(new QLabel(parent)) {
    auto* label = static_cast<QLabel*>(Widget());
    // Without this QLabel would render a text that looks like HTML as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
}

std::u16string Label::Text() const {
    return FromQString(static_cast<QLabel*>(Widget())->text());
}

void Label::SetText(std::u16string_view text) {
    auto* label = static_cast<QLabel*>(Widget());
    label->setText(ToQString(text));
    const QMargins margins = label->contentsMargins();
    label->resize(
        label->fontMetrics().horizontalAdvance(label->text()) + margins.left() + margins.right(),
        label->height());
}

Edit::Edit(QWidget* parent) : WinControl(new EditWidget(parent, *this)) {
    QObject::connect(LineEditOf(Widget()), &QLineEdit::textChanged, Widget(), [this] {
        if (OnChange)
            OnChange(this);
    });
}

std::u16string Edit::Text() const {
    return FromQString(LineEditOf(Widget())->text());
}

void Edit::SetText(std::u16string_view text) {
    QLineEdit* edit = LineEditOf(Widget());
    const QString next = ToQString(text);
    if (edit->text() == next)
        return;
    // A write of the same length (a normalisation) keeps the caret; any other puts it at the
    // end. It is placed before OnChange runs, so a write inside OnChange places it last.
    const bool sameLength = edit->text().size() == next.size();
    const int caret = edit->cursorPosition();
    {
        const QSignalBlocker quiet(edit);
        edit->setText(next);
        if (sameLength)
            edit->setCursorPosition(caret);
    }
    if (OnChange)
        OnChange(this);
}

void Edit::Clear() {
    QLineEdit* edit = LineEditOf(Widget());
    if (edit->text().isEmpty())
        return;
    {
        const QSignalBlocker quiet(edit);
        edit->clear();
    }
    if (OnChange)
        OnChange(this);
}

void Edit::PasteFromClipboard() {
    LineEditOf(Widget())->paste();
}

int Edit::SelStart() const {
    const QLineEdit* edit = LineEditOf(Widget());
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

void Edit::SetSelStart(int position) {
    QLineEdit* edit = LineEditOf(Widget());
    edit->deselect();
    edit->setCursorPosition(std::clamp(position, 0, static_cast<int>(edit->text().size())));
}

int MemoLines::Count() const {
    return static_cast<int>(MemoOf(editor_)->Lines().size());
}

std::u16string MemoLines::operator[](int i) const {
    if (i < 0 || i >= Count())
        return {};
    return FromQString(MemoOf(editor_)->Lines()[i]);
}

void MemoLines::Add(std::u16string_view line) {
    MemoOf(editor_)->Append(LinesOf(line));
}

void MemoLines::Insert(int index, std::u16string_view line) {
    MemoOf(editor_)->Insert(index, LinesOf(line));
}

void MemoLines::Clear() {
    MemoOf(editor_)->ClearLines();
}

void MemoLines::BeginUpdate() {
    MemoOf(editor_)->BeginUpdate();
}

void MemoLines::EndUpdate() {
    MemoOf(editor_)->EndUpdate();
}

Memo::Memo(QWidget* parent) : WinControl(new MemoWidget(parent, *this)), lines_(Widget()) {}

Memo::Point Memo::CaretPos() const {
    const QPlainTextEdit* editor = EditorOf(Widget());
    const int start = editor->textCursor().selectionStart();
    const QTextBlock block = editor->document()->findBlock(start);
    return {start - block.position(), block.blockNumber()};
}

void Memo::SetSelStart(int position) {
    QPlainTextEdit* editor = EditorOf(Widget());
    const int last = editor->document()->characterCount() - 1;
    QTextCursor cursor(editor->document());
    cursor.setPosition(std::clamp(position, 0, last));
    editor->setTextCursor(cursor);
}

void Memo::Clear() {
    lines_.Clear();
}

Image::Image(QWidget* parent) : Control(new ImageWidget(parent)) {}

bool Image::LoadJpeg(std::span<const unsigned char> jpeg) {
    DecodedImage decoded;
    QImage picture;
    // The picture is drawn scaled to the control: no more of it is decoded than that needs.
    const QSize shown = Widget()->size() * Widget()->devicePixelRatioF();
    if (DecodeJpeg(jpeg, decoded, shown.width(), shown.height())) {
        picture = QImage(decoded.rgb.data(), decoded.width, decoded.height, decoded.width * 3,
                         QImage::Format_RGB888)
                      .convertToFormat(QImage::Format_RGB32);
    }
    static_cast<ImageWidget*>(Widget())->SetPicture(picture);
    return !picture.isNull();
}

}  // namespace platform
