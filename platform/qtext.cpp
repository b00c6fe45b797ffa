#include "platform/qtext.h"

#include "core/text/cp1252.h"

#include <QFile>

namespace plat {

QString toQt(std::string_view text) {
    std::string utf8 = Cp1252ToUtf8(text);
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::string fromQt(const QString& text) {
    QByteArray utf8 = text.toUtf8();
    return Utf8ToCp1252(std::string_view(utf8.constData(), size_t(utf8.size())));
}

QString diskPathToQt(const std::string& diskPath) { return QFile::decodeName(QByteArray::fromStdString(diskPath)); }

std::string diskPathFromQt(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString labelShownText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&x" shows x, so "&&" shows one "&"; a last lone "&" shows nothing.
        if (text[i] == QLatin1Char('&')) ++i;
        if (i < text.size()) shown += text[i];
    }
    return shown;
}

} // namespace plat
