// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/FormDefinition.h"

#include <limits>

namespace {

bool IsNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsNameChar(char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of one hex digit in either case, 'b' and 'B' both giving 11; -1 marks any other
// character, since 0 is itself a digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A recursive-descent parser with one shared cursor: line_ is the current line, and the "at" that
// the methods pass along by reference is the position in it. ParseObject is entered with line_ on
// an object's heading and returns with it on that object's "end", so the caller must step on with
// NextLine. Nothing resets the state, so one Parser reads one text, once.
class Parser {
public:
    explicit Parser(QByteArrayView text) : text_(text) {}

    ObjectDefinition ParseRoot() {
        NextLine();
        if (AtEnd())
            Fail("the definition is empty");
        ObjectDefinition root = ParseObject(1);
        NextLine();
        if (!AtEnd())
            Fail("text after the window's closing 'end'");
        return root;
    }

private:
    // Reports the last line that held anything, so a missing "end" is placed at the last text, not
    // at trailing blank lines. As it throws, callers go on knowing their check held.
    [[noreturn]] void Fail(const QString& what) const {
        throw DefinitionError(
            QStringLiteral("line %1: %2").arg(lineNumber_).arg(what).toStdString());
    }

    // Moves to the next line that holds anything, and takes it apart from its indentation. Lines
    // are views into the text: a definition is read without copying it.
    void NextLine() {
        while (next_ < text_.size()) {
            qsizetype end = text_.indexOf('\n', next_);
            if (end < 0)
                end = text_.size();
            // Trimming also takes the carriage return of a CRLF ending, so the comparison with
            // "end" and the tests for leftover text hold for either kind of line ending.
            line_ = text_.sliced(next_, end - next_).trimmed();
            next_ = end + 1;
            // Blank lines count here although they are skipped, which keeps reported numbers in
            // step with the text.
            ++linesRead_;
            if (!line_.isEmpty()) {
                lineNumber_ = linesRead_;
                return;
            }
        }
        line_ = {};
        atEnd_ = true;
    }

    bool AtEnd() const { return atEnd_; }

    ObjectDefinition ParseObject(int depth) {
        // Checked before going any deeper, so nested input cannot exhaust the call stack; the root
        // is at depth 1.
        if (depth > DefinitionLimits::depth)
            Fail(QStringLiteral("objects nest deeper than %1").arg(DefinitionLimits::depth));
        // Counted over the whole definition, not for each parent.
        if (++objectCount_ > DefinitionLimits::objects)
            Fail(QStringLiteral("more than %1 objects").arg(DefinitionLimits::objects));
        if (!line_.startsWith("object "))
            Fail("expected 'object Name: TClass'");
        ObjectDefinition object;
        object.line = lineNumber_;
        // The length of "object ", which the line was just found to start with.
        qsizetype at = 7;
        object.name = ReadName(at, "an object name");
        SkipSpaces(at);
        if (at >= line_.size() || line_[at] != ':')
            Fail(QStringLiteral("%1: expected ':' and a class name").arg(object.name));
        ++at;
        SkipSpaces(at);
        object.className = ReadName(at, "a class name");
        if (at != line_.size())
            Fail(QStringLiteral("%1: text after the class name").arg(object.name));

        for (;;) {
            NextLine();
            if (AtEnd())
                Fail(QStringLiteral("%1: missing 'end'").arg(object.name));
            // Tested before properties, as "end" would otherwise be read as a property name
            // lacking its '='.
            if (line_ == "end")
                return object;
            // The nested call stops on the child's own "end"; the next turn of the loop moves past
            // it.
            if (line_.startsWith("object "))
                object.children.push_back(ParseObject(depth + 1));
            else
                object.properties.push_back(ParseProperty(object.name));
        }
    }

    PropertyDefinition ParseProperty(const QString& objectName) {
        PropertyDefinition property;
        // Taken before the value is read, because a value in braces may move the current line
        // further down.
        property.line = lineNumber_;
        qsizetype at = 0;
        property.name = ReadName(at, "a property name");
        // A dotted name such as Font.Color becomes one property name, each part having to start
        // like a name.
        while (at < line_.size() && line_[at] == '.') {
            ++at;
            property.name += '.' + ReadName(at, "a property name");
        }
        const QString where = objectName + '.' + property.name;
        SkipSpaces(at);
        if (at >= line_.size() || line_[at] != '=')
            Fail(QStringLiteral("%1: expected '='").arg(where));
        ++at;
        SkipSpaces(at);
        property.value = ParseValue(at, where);
        // After a value in braces this is the line with the '}', and "at" is a position in that
        // line.
        if (at != line_.size())
            Fail(QStringLiteral("%1: text after the value").arg(where));
        return property;
    }

    DefinitionValue ParseValue(qsizetype& at, const QString& where) {
        if (at >= line_.size())
            Fail(QStringLiteral("%1: missing value").arg(where));
        const char first = line_[at];
        if (first == '\'' || first == '#')
            return ParseString(at, where);
        if (first == '{')
            return ParseBytes(at, where);
        if (IsDigit(first) || first == '-')
            return ParseNumber(at, where);
        if (IsNameStart(first))
            return Identifier{ReadName(at, "a value")};
        Fail(QStringLiteral("%1: cannot read the value").arg(where));
    }

    qint64 ParseNumber(qsizetype& at, const QString& where) {
        const qsizetype start = at;
        if (line_[at] == '-')
            ++at;
        while (at < line_.size() && IsDigit(line_[at]))
            ++at;
        bool ok = false;
        const qint64 number = line_.sliced(start, at - start).toLongLong(&ok);
        // Held to the range of int, though returned wider: 2147483647 passes and 2147483648 fails.
        // A lone '-' or digits too many for 64 bits fail the conversion itself.
        if (!ok || number < std::numeric_limits<int>::min() ||
            number > std::numeric_limits<int>::max())
            Fail(QStringLiteral("%1: not a number in range").arg(where));
        return number;
    }

    // 'text' with '' for a quote; #code for one character; pieces run together.
    QString ParseString(qsizetype& at, const QString& where) {
        QString text;
        // For example, 'It''s'#33 gives It's! from a quoted piece and a code. A space ends the
        // string, so pieces must touch.
        while (at < line_.size() && (line_[at] == '\'' || line_[at] == '#')) {
            if (line_[at] == '#') {
                const qsizetype start = ++at;
                while (at < line_.size() && IsDigit(line_[at]))
                    ++at;
                bool ok = false;
                const uint code = line_.sliced(start, at - start).toUInt(&ok);
                // A code is one UTF-16 unit, so a character beyond 0xFFFF takes two codes, its
                // surrogates. A '#' without digits fails here too.
                if (!ok || code > 0xFFFF)
                    Fail(QStringLiteral("%1: bad character code").arg(where));
                text += QChar(char16_t(code));
                CheckTextLength(text, where);
                continue;
            }
            ++at;
            // Bytes are gathered first and decoded together, as a UTF-8 character may span several
            // of them.
            QByteArray piece;
            for (;;) {
                if (at >= line_.size())
                    Fail(QStringLiteral("%1: unterminated string").arg(where));
                if (line_[at] == '\'') {
                    // In 'a''b' the second quote is followed by another, so one quote is kept and
                    // both are passed; the last quote stands alone and closes the piece.
                    if (at + 1 < line_.size() && line_[at + 1] == '\'') {
                        piece += '\'';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                piece += line_[at++];
            }
            text += QString::fromUtf8(piece);
            CheckTextLength(text, where);
        }
        return text;
    }

    // {hex digits, over as many lines as it takes}
    QByteArray ParseBytes(qsizetype& at, const QString& where) {
        QByteArray bytes;
        qsizetype filled = 0;
        // The first digit of an unfinished pair, or -1. It outlives the line, so a pair may be
        // split by a line break.
        int high = -1;
        ++at;
        for (;;) {
            // Room for the most this line can add: half its remaining characters, plus one byte
            // for a digit carried over. With 'A' carried, "BCD" needs 3 / 2 + 1 = 2 bytes, AB and
            // CD. The data pointer is fetched again because resizing may move the buffer.
            bytes.resize(filled + (line_.size() - at) / 2 + 1);
            char* out = bytes.data();
            for (; at < line_.size(); ++at) {
                const char c = line_[at];
                if (c == '}') {
                    ++at;
                    if (high >= 0)
                        Fail(QStringLiteral("%1: odd number of hex digits").arg(where));
                    CheckBytesLength(filled, where);
                    bytes.truncate(filled);
                    return bytes;
                }
                if (c == ' ' || c == '\t' || c == '\r')
                    continue;
                const int digit = HexDigit(c);
                if (digit < 0)
                    Fail(QStringLiteral("%1: '%2' is not a hex digit").arg(where).arg(QChar(c)));
                if (high < 0) {
                    high = digit;
                } else {
                    // The digits 4 and D give 4 << 4 | 13 = 77.
                    out[filled++] = char(high << 4 | digit);
                    high = -1;
                }
            }
            // Checked after each line, so an overlong value is refused before much more than the
            // limit is stored.
            CheckBytesLength(filled, where);
            NextLine();
            if (AtEnd())
                Fail(QStringLiteral("%1: missing '}'").arg(where));
            at = 0;
        }
    }

    void CheckBytesLength(qsizetype length, const QString& where) const {
        if (length > DefinitionLimits::bytesLength)
            Fail(QStringLiteral("%1: more than %2 bytes")
                     .arg(where)
                     .arg(DefinitionLimits::bytesLength));
    }

    void CheckTextLength(const QString& text, const QString& where) const {
        if (text.size() > DefinitionLimits::textLength)
            Fail(QStringLiteral("%1: text longer than %2 characters")
                     .arg(where)
                     .arg(DefinitionLimits::textLength));
    }

    QString ReadName(qsizetype& at, const char* what) {
        const qsizetype start = at;
        // The bound comes first, since SkipSpaces may leave "at" at the end of the line.
        if (at >= line_.size() || !IsNameStart(line_[at]))
            Fail(QStringLiteral("expected %1").arg(QLatin1StringView(what)));
        while (at < line_.size() && IsNameChar(line_[at]))
            ++at;
        if (at - start > 64)
            Fail(QStringLiteral("a name longer than 64 characters"));
        return QString::fromLatin1(line_.sliced(start, at - start));
    }

    void SkipSpaces(qsizetype& at) const {
        while (at < line_.size() && (line_[at] == ' ' || line_[at] == '\t'))
            ++at;
    }

    // A view, not a copy: the caller's bytes must stay alive and unchanged while parsing runs.
    QByteArrayView text_;
    qsizetype next_ = 0;
    int linesRead_ = 0;
    QByteArrayView line_;
    int lineNumber_ = 1;
    bool atEnd_ = false;
    int objectCount_ = 0;
};

} // namespace

// Either the whole tree is returned or a DefinitionError leaves here; a partly read definition is
// never handed out.
ObjectDefinition ParseFormDefinition(QByteArrayView text) {
    return Parser(text).ParseRoot();
}
