#pragma once

#include <QLocale>
#include <QTranslator>

namespace glyphwick {

// The program's own translation and Qt's (for the standard dialog buttons) for a locale,
// installed into the application while this object lives. English is the source language:
// a locale whose first English or translated language is English keeps the texts as written,
// but for the singular of texts with a count ("1 byte"), which every locale gets.
class Translations {
  public:
    explicit Translations(const QLocale& locale);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Whether the program's own texts are translated (not whether Qt's are).
    bool Loaded() const { return own_loaded_; }

  private:
    QTranslator plurals_;
    QTranslator own_;
    QTranslator qt_;
    bool plurals_loaded_ = false;
    bool own_loaded_ = false;
    bool qt_loaded_ = false;
};

}  // namespace glyphwick
