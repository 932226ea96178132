/*
 * Splits a filter's pattern text into single patterns and derives the save extension from the
 * first one alone.
 */
#include "platform/Services.h"

#include <QRegularExpression>

namespace glyphwick {

QStringList FileFilter::Patterns() const {
    static const QRegularExpression separators(QStringLiteral("[;\\s]+"));
    // Skipping empty parts keeps a leading blank or ';' from becoming an empty first pattern.
    return pattern.split(separators, Qt::SkipEmptyParts);
}

QString FileFilter::Extension() const {
    const QStringList patterns = Patterns();
    if (patterns.isEmpty()) {
        return {};
    }
    const QString& first = patterns.first();
    const qsizetype dot = first.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        return {};
    }
    const QString extension = first.mid(dot + 1);
    static const QRegularExpression wildcard(QStringLiteral("[*?\\[\\]]"));
    // "*.tar.gz" gives "gz", while "*.jp?" and a pattern ending in a dot give nothing.
    if (extension.isEmpty() || extension.contains(wildcard)) {
        return {};
    }
    return extension;
}

}  // namespace glyphwick
