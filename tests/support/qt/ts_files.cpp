/*
 * Reads and writes Qt translation source XML for the tests and runs the build's translation tools
 * on it. read walks the document once, keeping the latest context name and attaching source,
 * comment, translation type and forms to the last message started; write emits messages grouped
 * into runs of one context. Text passes through elementText and writeText in both directions, so a
 * control character written as a byte element reads back as that character. shipped lists the
 * shipped sources, updateCopies runs the update script with the build's lupdate, and release runs
 * lrelease.
 */
#include "ts_files.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace tsfiles {

namespace {

// The text of the element just started, <byte value="xd"/> as its character.
QString elementText(QXmlStreamReader& xml) {
    QString text;
    // depth starts at 1 for the element already opened and reaches 0 at its own end element, so
    // text of nested elements is gathered too.
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters: text += xml.text(); break;
        case QXmlStreamReader::StartElement:
            ++depth;
            if (xml.name() == QLatin1String("byte"))
                text += QChar(xml.attributes().value("value").mid(1).toUShort(nullptr, 16));
            break;
        case QXmlStreamReader::EndElement: --depth; break;
        default: break;
        }
    }
    return text;
}

// Writes text as lupdate does: a character XML cannot hold (or that a
// reader would take for a line end) as <byte value="xd"/>.
void writeText(QXmlStreamWriter& xml, const QString& text) {
    QString run;
    for (const QChar c : text) {
        // Tab, newline and everything from 0x20 up stay plain text; any other character, such as
        // \r, ends the pending run and becomes its own byte element.
        if (c.unicode() >= 0x20 || c == u'\n' || c == u'\t') {
            run += c;
            continue;
        }
        xml.writeCharacters(run);
        run.clear();
        xml.writeEmptyElement("byte");
        // Lower-case hex without padding: 0xd gives "xd", 0x1 gives "x1".
        xml.writeAttribute("value", "x" + QString::number(c.unicode(), 16));
    }
    // Flushes what follows the last byte element, or the whole text when there was none.
    xml.writeCharacters(run);
}

void writeElement(QXmlStreamWriter& xml, const QString& name, const QString& text) {
    xml.writeStartElement(name);
    writeText(xml, text);
    xml.writeEndElement();
}

}  // namespace

std::vector<Message> read(const std::string& path) {
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        // Only start elements drive the parse; elementText consumes everything up to each one's
        // end.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = xml.name();
        // A name element anywhere sets the context for the messages that follow; context elements
        // themselves are not tracked.
        if (name == QLatin1String("name")) {
            context = elementText(xml);
        } else if (name == QLatin1String("message")) {
            Message m;
            m.context = context;
            m.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
            messages.push_back(m);
        } else if (messages.empty()) {
            continue;
        } else if (name == QLatin1String("source")) {
            messages.back().source = elementText(xml);
        } else if (name == QLatin1String("comment")) {
            messages.back().comment = elementText(xml);
        } else if (name == QLatin1String("translation")) {
            messages.back().type = xml.attributes().value("type").toString();
            // A plural's forms follow as elements of their own.
            if (!messages.back().numerus) messages.back().forms.push_back(elementText(xml));
        } else if (name == QLatin1String("numerusform")) {
            messages.back().forms.push_back(elementText(xml));
        }
    }
    // EXPECT rather than ASSERT: the caller still gets what was read, and a file that did not open
    // gives an empty vector besides the failure.
    EXPECT_FALSE(xml.hasError()) << path << ": " << xml.errorString().toStdString();
    return messages;
}

void write(const std::string& path, const std::string& language, const std::vector<Message>& messages) {
    QFile file(QString::fromStdString(path));
    // ASSERT in a void function returns at once, writing nothing.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
    QXmlStreamWriter xml(&file);
    xml.writeStartDocument();
    xml.writeDTD("<!DOCTYPE TS>");
    xml.writeStartElement("TS");
    xml.writeAttribute("version", "2.1");
    xml.writeAttribute("language", QString::fromStdString(language));
    // Points at the current group's name inside messages; a context that comes back after another
    // one opens a new context element rather than merging with the first.
    const QString* context = nullptr;
    for (const Message& m : messages) {
        if (!context || *context != m.context) {
            if (context) xml.writeEndElement();
            context = &m.context;
            xml.writeStartElement("context");
            // writeTextElement escapes normally, so a control character in a context name is not
            // turned into a byte element.
            xml.writeTextElement("name", m.context);
        }
        xml.writeStartElement("message");
        if (m.numerus) xml.writeAttribute("numerus", "yes");
        writeElement(xml, "source", m.source);
        if (!m.comment.isEmpty()) writeElement(xml, "comment", m.comment);
        xml.writeStartElement("translation");
        if (!m.type.isEmpty()) xml.writeAttribute("type", m.type);
        // A plural writes every form; any other message writes only its first form, and with no
        // forms the translation element stays empty.
        if (m.numerus)
            for (const QString& form : m.forms) writeElement(xml, "numerusform", form);
        else if (!m.forms.empty())
            writeText(xml, m.forms.front());
        // Closes translation, then message.
        xml.writeEndElement();
        xml.writeEndElement();
    }
    // No context element is open when messages was empty.
    if (context) xml.writeEndElement();
    xml.writeEndDocument();
    ASSERT_FALSE(xml.hasError()) << path;
}

std::vector<std::string> shipped() {
    std::vector<std::string> files;
    // Without an error_code a missing translations directory throws.
    for (const auto& entry : std::filesystem::directory_iterator(testenv::sourceDir() + "/translations")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("zentrope_", 0) == 0 && entry.path().extension() == ".ts") files.push_back(entry.path().string());
    }
    // Directory order is unspecified, so the list is sorted for a stable order.
    std::sort(files.begin(), files.end());
    return files;
}

testenv::ProcessResult updateCopies(const std::string& dir, const std::vector<std::string>& languages) {
    // The script runs the build's lupdate.
    const testenv::ScopedEnv lupdate("LUPDATE", std::string(ZENTROPE_LUPDATE));
    std::vector<std::string> command = {testenv::sourceDir() + "/scripts/update-translations.sh", "--into", dir};
    // With no languages the script gets only --into dir.
    command.insert(command.end(), languages.begin(), languages.end());
    return testenv::run(command);
}

testenv::ProcessResult release(const std::string& ts, const std::string& qm) {
    return testenv::run({ZENTROPE_LRELEASE, "-silent", ts, "-qm", qm});
}

}  // namespace tsfiles
