// The translation files the build compiles into the program: one for every language the build
// lists, nothing left unfinished or empty, each translation with its source's placeholders and
// tags (a lost %2 shows a wrong number, a lost tag breaks the markup), the plural forms each
// language has, and the same texts in every language.

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// How many plural forms lrelease expects for each language (Qt's numerus rules): a language
// added to the build needs its count here.
const std::map<QString, int> PLURAL_FORMS = {{"de", 2}, {"fr", 2}, {"es", 2}};

QStringList languages() {
    return QString(ZV_TRANSLATION_LANGUAGES).split(',');
}

QString tsPath(const QString& language) {
    return QStringLiteral(ZV_TS_DIR "/chain-pendulum_%1.ts").arg(language);
}

// %1 … %99 (also as %L1) and %n, sorted, each as many times as it occurs.
QStringList placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%L?([0-9]{1,2}|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& m : pattern.globalMatch(text)) {
        found << '%' + m.captured(1);
    }
    found.sort();
    return found;
}

// The opening and closing tags of rich text, by name, sorted.
QStringList tags(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("<(/?[A-Za-z][A-Za-z0-9]*)"));
    QStringList found;
    for (const QRegularExpressionMatch& m : pattern.globalMatch(text)) {
        found << m.captured(1).toLower();
    }
    found.sort();
    return found;
}

struct Message {
    QString context;
    QString source;
    QString comment;  // the disambiguation, which tells two equal sources apart
    bool numerus = false;
    QString type;
    QStringList forms;  // the translation, or its plural forms
};

struct Parsed {
    QString language;  // the TS element's, e.g. "de_DE"
    std::vector<Message> messages;
    QString error;
};

Parsed parse(const QByteArray& xml) {
    Parsed parsed;
    QXmlStreamReader reader(xml);
    QString context;
    Message message;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto name = reader.name();
            if (name == QLatin1String("TS")) {
                parsed.language = reader.attributes().value("language").toString();
            } else if (name == QLatin1String("name")) {
                context = reader.readElementText();
            } else if (name == QLatin1String("message")) {
                message = Message{
                    context, {}, {}, reader.attributes().value("numerus") == QLatin1String("yes"),
                    {},      {}};
            } else if (name == QLatin1String("source")) {
                message.source = reader.readElementText();
            } else if (name == QLatin1String("comment")) {
                message.comment = reader.readElementText();
            } else if (name == QLatin1String("translation")) {
                message.type = reader.attributes().value("type").toString();
                if (!message.numerus) {
                    message.forms << reader.readElementText();
                }
            } else if (name == QLatin1String("numerusform")) {
                message.forms << reader.readElementText();
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("message")) {
            parsed.messages.push_back(message);
        }
    }
    if (reader.hasError()) {
        parsed.error = reader.errorString();
    }
    return parsed;
}

// Everything wrong with a translation file for `language`, one line each; empty if nothing is.
QStringList faults(const QByteArray& xml, const QString& language) {
    const Parsed parsed = parse(xml);
    if (!parsed.error.isEmpty()) {
        return {"not well-formed: " + parsed.error};
    }
    QStringList found;
    if (parsed.language.section('_', 0, 0) != language) {
        found << QStringLiteral("the file declares language \"%1\"").arg(parsed.language);
    }
    const auto plurals = PLURAL_FORMS.find(language);
    for (const Message& m : parsed.messages) {
        const QString where = QStringLiteral("%1: \"%2\": ").arg(m.context, m.source);
        if (!m.type.isEmpty()) {
            found << where + m.type;
        }
        if (m.numerus) {
            if (plurals == PLURAL_FORMS.end()) {
                found << where + "no plural rule known for " + language;
            } else if (m.forms.size() != plurals->second) {
                found << where + QStringLiteral("%1 plural forms, not %2")
                                     .arg(m.forms.size())
                                     .arg(plurals->second);
            }
        }
        for (const QString& form : m.forms) {
            if (form.trimmed().isEmpty()) {
                found << where + "empty translation";
                continue;
            }
            if (placeholders(form) != placeholders(m.source)) {
                found << where + QStringLiteral("placeholders %1 in \"%2\"")
                                     .arg(placeholders(form).join(' '), form);
            }
            if (tags(form) != tags(m.source)) {
                found << where +
                             QStringLiteral("tags %1 in \"%2\"").arg(tags(form).join(' '), form);
            }
        }
    }
    return found;
}

QByteArray readTs(const QString& language) {
    QFile file(tsPath(language));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using TextKey = std::tuple<QString, QString, QString>;  // context, source, disambiguation

std::set<TextKey> textsOf(const QByteArray& xml) {
    std::set<TextKey> texts;
    for (const Message& m : parse(xml).messages) {
        texts.emplace(m.context, m.source, m.comment);
    }
    return texts;
}

QString describe(const TextKey& key) {
    const auto& [context, source, comment] = key;
    return QStringLiteral("%1: \"%2\"%3")
        .arg(context, source, comment.isEmpty() ? QString() : " (" + comment + ")");
}

// A German file of one message; `message` is the <message> element's content.
QByteArray germanFile(const QString& message, const QString& language = "de_DE") {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
               "<TS version=\"2.1\" "
               "language=\"%1\"><context><name>zv::Page</name>%2</context></TS>")
        .arg(language, message)
        .toUtf8();
}

QString plain(const QString& source, const QString& translation,
              const QString& attributes = QString()) {
    return QStringLiteral("<message><source>%1</source><translation%2>%3</translation></message>")
        .arg(source, attributes, translation);
}

QString numerus(const QString& source, const QStringList& forms) {
    QString inner;
    for (const QString& f : forms) {
        inner += "<numerusform>" + f + "</numerusform>";
    }
    return QStringLiteral(
               "<message "
               "numerus=\"yes\"><source>%1</source><translation>%2</translation></message>")
        .arg(source, inner);
}

class TsFilesTest : public QObject {
    Q_OBJECT

private slots:
    // The checker on small files with one fault each, so that a clean real file means something.
    void checkerFindsEachFault_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("fault");  // a part of the one fault expected; empty for none

        QTest::addRow("clean, a percent sign after a placeholder")
            << germanFile(plain("off by %2% of %1 J", "%2 % von %1 J daneben")) << QString();
        QTest::addRow("clean, placeholders reordered, L-flagged")
            << germanFile(plain("%1 of node %2", "Knoten %2: %L1")) << QString();
        QTest::addRow("clean, plural forms with tags")
            << germanFile(numerus("&lt;b&gt;%n&lt;/b&gt; points",
                                  {"&lt;b&gt;%n&lt;/b&gt; Punkt", "&lt;b&gt;%n&lt;/b&gt; Punkte"}))
            << QString();
        QTest::addRow("unfinished")
            << germanFile(plain("Whole range", "Gesamter Bereich", " type=\"unfinished\""))
            << "unfinished";
        QTest::addRow("empty") << germanFile(plain("Whole range", "")) << "empty translation";
        QTest::addRow("blank") << germanFile(plain("Whole range", "  ")) << "empty translation";
        QTest::addRow("placeholder lost")
            << germanFile(plain("%1 to %2, at first %3", "%1 bis %2")) << "placeholders %1 %2";
        QTest::addRow("placeholder repeated")
            << germanFile(plain("Node %1", "Knoten %1 (%1)")) << "placeholders %1 %1";
        QTest::addRow("placeholder added")
            << germanFile(plain("Whole range", "%1 Bereich")) << "placeholders %1";
        QTest::addRow("placeholder renumbered")
            << germanFile(plain("Line %1 of %2", "Zeile %1 von %3")) << "placeholders %1 %3";
        QTest::addRow("count lost in a plural form")
            << germanFile(numerus("%n points", {"ein Punkt", "%n Punkte"})) << "placeholders  in";
        QTest::addRow("plural form empty")
            << germanFile(numerus("%n points", {"%n Punkt", ""})) << "empty translation";
        QTest::addRow("plural forms missing")
            << germanFile(numerus("%n points", {"%n Punkte"})) << "1 plural forms, not 2";
        QTest::addRow("tag lost") << germanFile(plain("&lt;b&gt;Stop&lt;/b&gt; first", "Erst Stop"))
                                  << "tags  in";
        QTest::addRow("another language's file")
            << germanFile(plain("Whole range", "Plage entière"), "fr_FR") << "declares language";
        QTest::addRow("not XML") << QByteArray("<TS><context>") << "not well-formed";
    }

    void checkerFindsEachFault() {
        QFETCH(QByteArray, file);
        QFETCH(QString, fault);
        const QStringList found = faults(file, "de");
        if (fault.isEmpty()) {
            QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
        } else {
            QVERIFY2(found.size() == 1 && found.front().contains(fault),
                     qPrintable(found.join('\n')));
        }
    }

    void everyLanguageIsTranslated_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : languages()) {
            QTest::addRow("%s", qPrintable(language)) << language;
        }
    }

    void everyLanguageIsTranslated() {
        QFETCH(QString, language);
        QVERIFY2(QFile::exists(tsPath(language)), qPrintable(tsPath(language) + " is missing"));
        const QByteArray xml = readTs(language);
        QVERIFY(!parse(xml).messages.empty());
        const QStringList found = faults(xml, language);
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // lupdate updates every file at once; a file left out, or edited apart, differs from the rest.
    void everyLanguageHasTheSameTexts() {
        const auto texts = [](const QString& language) {
            std::set<std::pair<QString, QString>> t;
            for (const Message& m : parse(readTs(language)).messages) {
                t.emplace(m.context, m.source);
            }
            return t;
        };
        const QStringList all = languages();
        QVERIFY(all.size() >= 3);
        for (const QString& language : all) {
            QVERIFY2(texts(language) == texts(all.front()),
                     qPrintable(language + " and " + all.front() + " hold different texts"));
        }
    }

    // A text marked in the code but missing from the files would show in English; one the code
    // no longer has is dead weight a translator still works on. lupdate, run over the sources as
    // the update_translations target runs it, must find exactly the files' texts.
    void filesHoldExactlyTheTextsOfTheCode() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString scratch = dir.filePath("scratch_de.ts");
        QProcess lupdate;
        lupdate.start(ZV_LUPDATE, {"-locations", "none", "-no-obsolete", "-silent", "-I",
                                   ZV_SOURCE_DIR, ZV_SOURCE_DIR, "-ts", scratch});
        QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAllStandardError().constData());
        QFile file(scratch);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::set<TextKey> code = textsOf(file.readAll());
        QVERIFY(!code.empty());
        const std::set<TextKey> files = textsOf(readTs(languages().front()));
        QStringList differences;
        for (const TextKey& key : code) {
            if (!files.count(key)) {
                differences << "not in the translation files: " + describe(key);
            }
        }
        for (const TextKey& key : files) {
            if (!code.count(key)) {
                differences << "no longer in the code: " + describe(key);
            }
        }
        QVERIFY2(
            differences.isEmpty(),
            qPrintable(differences.join('\n') +
                       "\n(build the update_translations target and translate the new texts)"));
    }
};

}  // namespace

QTEST_GUILESS_MAIN(TsFilesTest)
#include "ts_files_test.moc"
