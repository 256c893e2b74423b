#include "toolkit/TextNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace toolkit {

namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Length of the longest prefix of text[from..] that reads as
// [sign] digits [. digits] [e [sign] digits], with at least one mantissa digit;
// 0 when no such prefix exists.
qsizetype numberPrefixLength(const QString &text, qsizetype from)
{
    const qsizetype n = text.size();
    qsizetype i = from;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && isAsciiDigit(text[i])) { ++i; ++digits; }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isAsciiDigit(text[i])) { ++i; ++digits; }
    }
    if (digits == 0)
        return 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        const qsizetype expStart = j;
        while (j < n && isAsciiDigit(text[j]))
            ++j;
        if (j > expStart)
            i = j;
    }
    return i - from;
}

// Converts a validated ASCII number text; nothing when it lies beyond the
// range of a double.
std::optional<double> convert(const QString &numberText)
{
    std::string ascii = numberText.toStdString();
    const char *first = ascii.data();
    const char *last = ascii.data() + ascii.size();
    bool negative = false;
    if (first != last && (*first == '+' || *first == '-')) {
        negative = *first == '-';
        ++first;
    }
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc() || ptr != last || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

// Whether a non-zero number text of numberPrefixLength's shape lies below 1
// in magnitude: the place of its first significant digit, shifted by its
// exponent, lies below the units. The exponent is read saturated: one of ten
// digits is far beyond a double's range either way.
bool isBelowOne(const QString &number)
{
    constexpr qint64 ExponentCap = 1'000'000'000;
    const qsizetype n = number.size();
    qsizetype i = number.startsWith(u'+') || number.startsWith(u'-') ? 1 : 0;
    qsizetype digits = 0;
    qsizetype integerDigits = -1;
    qsizetype firstSignificant = -1;
    for (; i < n; ++i) {
        if (number[i] == u'.') {
            integerDigits = digits;
            continue;
        }
        if (!isAsciiDigit(number[i]))
            break;
        if (firstSignificant < 0 && number[i] != u'0')
            firstSignificant = digits;
        ++digits;
    }
    if (firstSignificant < 0)
        return true; // zero
    if (integerDigits < 0)
        integerDigits = digits;

    qint64 exponent = 0;
    if (i < n) { // "e", then an optional sign and at least one digit
        const bool negative = number[++i] == u'-';
        if (number[i] == u'+' || number[i] == u'-')
            ++i;
        for (; i < n; ++i)
            exponent = std::min(exponent * 10 + (number[i].unicode() - u'0'), ExponentCap);
        if (negative)
            exponent = -exponent;
    }
    return qint64(integerDigits - 1 - firstSignificant) + exponent < 0;
}

} // namespace

double lenientNumber(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    const qsizetype length = numberPrefixLength(text, start);
    if (length == 0)
        return 0.0;
    const QString number = text.mid(start, length);
    const auto value = convert(number);
    if (value)
        return *value;
    // Only a number beyond a double's range gets here: read it as the C
    // library's conversion does, never as a failure: an underflow as 0, an
    // overflow as the largest magnitude, each with its sign.
    const double magnitude = isBelowOne(number) ? 0.0 : HUGE_VAL;
    return number.startsWith(u'-') ? -magnitude : magnitude;
}

std::optional<double> strictNumber(const QString &text)
{
    const QString core = trimBlanks(text);
    if (core.isEmpty() || numberPrefixLength(core, 0) != core.size())
        return std::nullopt;
    return convert(core);
}

QString formatPattern(double value, const QString &pattern)
{
    const qsizetype point = pattern.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(pattern.size() - point - 1);
    QString text = QString::number(value, 'f', decimals);
    if (text.startsWith(u'-')) {
        bool allZero = true;
        for (QChar c : text)
            if (c != u'-' && c != u'.' && c != u'0')
                allZero = false;
        if (allZero)
            text.remove(0, 1);
    }
    return text;
}

QString shortestText(double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return QStringLiteral("0");
    // 15 significant digits in scientific form, then written out in full.
    const QString sci = QString::number(std::fabs(value), 'e', 14);
    const qsizetype ePos = sci.indexOf(u'e');
    QString digits = sci.left(ePos);
    digits.remove(u'.');
    const int exponent = sci.mid(ePos + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);

    QString text;
    const int pointAfter = exponent + 1; // digits before the decimal point
    if (pointAfter <= 0) {
        text = QStringLiteral("0.") + QString(-pointAfter, u'0') + digits;
    } else if (pointAfter >= digits.size()) {
        text = digits + QString(pointAfter - digits.size(), u'0');
    } else {
        text = digits.left(pointAfter) + u'.' + digits.mid(pointAfter);
    }
    return value < 0 ? u'-' + text : text;
}

QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}

QString withoutFirstCharacter(const QString &text)
{
    return trimBlanks(text.mid(1));
}

} // namespace toolkit
