#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/clipboard.h"
#include "platform/qt_text.h"

namespace platform {

std::u16string Clipboard::AsText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText())
        return {};
    QString text = data->text();
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    return FromQString(text);
}

void Clipboard::SetAsText(std::u16string_view text) {
    // New mime data with the text alone replaces every format the clipboard held.
    auto* data = new QMimeData;
    data->setText(ToQString(text));
    QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace platform
