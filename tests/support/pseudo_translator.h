#pragma once
// A translator that "translates" every text of the program's own contexts (those named "zv::…")
// into the source marked with its context, "⟦zv::Interface⟧Start", so that a test sees which
// shown texts went through the translation system, and in which context. Qt's own texts stay as
// they are. Installed on construction, removed on destruction; needs the application object.

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <cstring>

namespace zv::test {

class PseudoTranslator : public QTranslator {
public:
    PseudoTranslator() { QCoreApplication::installTranslator(this); }
    ~PseudoTranslator() override { QCoreApplication::removeTranslator(this); }
    PseudoTranslator(const PseudoTranslator&) = delete;
    PseudoTranslator& operator=(const PseudoTranslator&) = delete;

    // The mark that a text of `context` starts with once translated.
    static QString mark(const QString& context) {
        return QStringLiteral("\u27e6%1\u27e7").arg(context);
    }

    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (context == nullptr || std::strncmp(context, "zv::", 4) != 0) {
            return {};
        }
        return mark(QString::fromUtf8(context)) + QString::fromUtf8(sourceText);
    }
    bool isEmpty() const override { return false; }
};

}  // namespace zv::test
