#pragma once
// A translator that hands back every text of the chosen contexts in brackets, "⟦Measure⟧", so that
// a test can tell a translated text from one that bypassed Qt's translation, or went through it
// under another context. By default it brackets the program's own contexts ("zv::…" and the
// help's); Qt's own texts stay as they are. A tr() in a class without Q_OBJECT asks for its base
// class's context ("QWidget"), which the translation files never hold: such a text stays bare
// too. Installed for its lifetime; install it before the widgets are built, as the application
// installs its translators. GUI thread only.

#include <QByteArrayList>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QTranslator>

namespace zv::test {

class BracketingTranslator final : public QTranslator {
public:
    static constexpr QChar OPEN = u'⟦';
    static constexpr QChar CLOSE = u'⟧';

    // Brackets the texts of `contexts`; with none, those of the program's own contexts.
    explicit BracketingTranslator(QByteArrayList contexts = {}) : contexts(std::move(contexts)) {
        QCoreApplication::installTranslator(this);
    }
    ~BracketingTranslator() override { QCoreApplication::removeTranslator(this); }
    BracketingTranslator(const BracketingTranslator&) = delete;
    BracketingTranslator& operator=(const BracketingTranslator&) = delete;

    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        const QByteArrayView name(context);
        const bool chosen = contexts.isEmpty()
                                ? name.startsWith("zv::") || name == QByteArrayView("HelpText")
                                : contexts.contains(name);
        return chosen ? bracketed(QString::fromUtf8(source)) : QString();
    }
    bool isEmpty() const override { return false; }

    static QString bracketed(const QString& text) { return OPEN + text + CLOSE; }

    // Whether any part of `text` went through the translator.
    static bool anyTranslated(const QString& text) { return text.contains(OPEN); }

    // Whether every word lies within brackets: a text whose sentences were each translated, and
    // no piece glued on untranslated. Outside them only white space, rich text's tags and
    // entities, and glyphs that stand for a line or a marker ("●", "– –"); a letter, a digit or
    // ASCII punctuation there (a glued "Node " or ":") is not translated. Empty is not either.
    static bool translated(const QString& text) {
        static const QRegularExpression markup(QStringLiteral("<[^>]*>|&[#A-Za-z0-9]+;"));
        QString words = text;
        words.remove(markup);
        int depth = 0;
        bool any = false;
        for (const QChar c : words) {
            if (c == OPEN) {
                ++depth;
                any = true;
            } else if (c == CLOSE) {
                if (depth == 0) {
                    return false;
                }
                --depth;
            } else if (depth == 0 && (c.isLetterOrNumber() || (c.unicode() < 128 && c.isPunct()))) {
                return false;
            }
        }
        return any && depth == 0;
    }

private:
    const QByteArrayList contexts;
};

}  // namespace zv::test
