// The Qt boundary for text (qtext.h): 1252 bytes and Unicode, paths on disk, labels' texts.
#include "platform/qtext.h"
#include "platform/types.h"

#include "core/text/cp1252.h"

#include <QFile>

#include <algorithm>
#include <iterator>

namespace plat {
namespace {

// The characters 1252 holds above Latin-1, at 0x80-0x9F.
constexpr char16_t HighCharacters[] = {0x0152, 0x0153, 0x0160, 0x0161, 0x0178, 0x017D, 0x017E, 0x0192, 0x02C6,
                                       0x02DC, 0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E,
                                       0x2020, 0x2021, 0x2022, 0x2026, 0x2030, 0x2039, 0x203A, 0x20AC, 0x2122};

struct LookAlike {
    char16_t from, to;
};
// Characters 1252 lacks and the 1252 character of the same look and meaning, in order.
// clang-format off
constexpr LookAlike LookAlikes[] = {
    {0x037E, u';'},                      // Greek question mark: the semicolon it is the same as
    {0x0387, 0x00B7},                    // Greek ano teleia: middle dot, likewise
    {0x03BC, 0x00B5},                    // Greek small letter mu: micro sign
    {0x1FEF, u'`'},   {0x1FFD, 0x00B4},  // Greek varia and oxia: grave and acute accent, likewise
    // spaces of a width: en quad, em quad, en, em, three-, four- and six-per-em, figure,
    // punctuation, thin and hair space
    {0x2000, u' '},   {0x2001, u' '},   {0x2002, u' '}, {0x2003, u' '}, {0x2004, u' '}, {0x2005, u' '},
    {0x2006, u' '},   {0x2007, u' '},   {0x2008, u' '}, {0x2009, u' '}, {0x200A, u' '},
    {0x2010, u'-'},   {0x2011, u'-'},    // hyphen, non-breaking hyphen
    {0x2012, 0x2013},                    // figure dash: en dash
    {0x2015, 0x2014},                    // horizontal bar: em dash
    {0x201B, 0x2018}, {0x201F, 0x201C},  // reversed 9 quotation marks: the turned 6 ones
    {0x202F, 0x00A0},                    // narrow no-break space: no-break space
    {0x2032, u'\''},  {0x2033, u'"'},    // prime, double prime
    {0x205F, u' '},                      // medium mathematical space
    {0x2070, u'0'},   {0x2074, u'4'},   {0x2075, u'5'}, {0x2076, u'6'}, {0x2077, u'7'}, {0x2078, u'8'},
    {0x2079, u'9'},   {0x207A, u'+'},   {0x207B, u'-'},  // superscripts 1252 lacks
    {0x2080, u'0'},   {0x2081, u'1'},   {0x2082, u'2'}, {0x2083, u'3'}, {0x2084, u'4'}, {0x2085, u'5'},
    {0x2086, u'6'},   {0x2087, u'7'},   {0x2088, u'8'}, {0x2089, u'9'}, {0x208A, u'+'}, {0x208B, u'-'},  // subscripts
    {0x212A, u'K'},   {0x212B, 0x00C5},  // kelvin sign, angstrom sign
    {0x2212, u'-'},                      // minus sign
    {0x2215, u'/'},                      // division slash
    {0x2219, 0x00B7}, {0x22C5, 0x00B7},  // bullet operator, dot operator: middle dot
    {0x3000, u' '},                      // ideographic space
};
// clang-format on

constexpr bool inOrder() {
    for (std::size_t i = 1; i < std::size(LookAlikes); ++i)
        if (LookAlikes[i - 1].from >= LookAlikes[i].from) return false;
    return true;
}
static_assert(inOrder(), "the look-alikes are looked up by halving");

bool holds1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return true;
    return c <= 0xFFFF && std::binary_search(std::begin(HighCharacters), std::end(HighCharacters), char16_t(c));
}

char32_t lookAlike(char32_t c) {
    if (c > 0xFFFF) return 0;
    const auto* it = std::lower_bound(std::begin(LookAlikes), std::end(LookAlikes), char16_t(c),
                                      [](const LookAlike& a, char16_t key) { return a.from < key; });
    return it != std::end(LookAlikes) && it->from == c ? it->to : 0;
}

}  // namespace

char32_t storableCharacter(char32_t c) { return holds1252(c) ? c : lookAlike(c); }

QString toQt(std::string_view text) {
    std::string utf8 = Cp1252ToUtf8(text);
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::string fromQt(const QString& text) {
    // Look-alikes first; every other character keeps its way through the conversion.
    QString mapped;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char32_t to = text[i].unicode() >= 0x0370 ? lookAlike(text[i].unicode()) : 0;
        if (!to) continue;
        if (mapped.isNull()) mapped = text;
        mapped[i] = QChar(char16_t(to));
    }
    QByteArray utf8 = (mapped.isNull() ? text : mapped).toUtf8();
    return Utf8ToCp1252(std::string_view(utf8.constData(), size_t(utf8.size())));
}

QString diskPathToQt(const std::string& diskPath) { return QFile::decodeName(QByteArray::fromStdString(diskPath)); }

QString toQt(const TextWithPath& text) { return toQt(text.before) + diskPathToQt(text.diskPath) + toQt(text.after); }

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
