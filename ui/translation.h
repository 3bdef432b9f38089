// The language of the window's texts. Russian is the source language of every text and the
// default; English comes from the translation built from translations/humix_en.ts into the
// program.
#pragma once

#include <QLocale>
#include <cstdint>
#include <optional>

namespace humix::ui {

enum class TLanguage : std::uint8_t {
  lgRussian,  // the texts as written in the program
  lgEnglish,  // the English translation
};

// The language for a user whose messages locale is messagesLocale (the first set of LC_ALL,
// LC_MESSAGES and LANG, as the C library takes it) and whose interface languages are locale's
// (QLocale::uiLanguages(), the preferred first, LANGUAGE included): Russian under the C/POSIX
// locale (none set, "C", "POSIX", "C.<codeset>"), whatever LANGUAGE says, as gettext ignores
// LANGUAGE there; otherwise Russian when the first interface language is Russian or C, English
// for every other language.
TLanguage InterfaceLanguage(const QString& messagesLocale, const QLocale& locale);

// InterfaceLanguage for this process: the language chosen on the command line (ChooseLanguage)
// when there is one, otherwise its environment and QLocale::system().
TLanguage InterfaceLanguage();

// The language that --lang chose: it stands above the locale for the rest of the run.
void ChooseLanguage(TLanguage language);

// The language that a --lang value names ("ru", "en", any case), or nothing.
std::optional<TLanguage> LanguageByName(const QString& name);

// Resource path of the compiled English translation.
inline constexpr const char* kEnglishTranslation = ":/translations/humix_en.qm";

// With the application constructed: makes every text that the window looks up from now on come
// in language. English installs the built-in translation (once, however often this is called);
// Russian removes it. Returns false when the English translation cannot be loaded; the texts
// then stay Russian.
bool UseLanguage(TLanguage language);

}  // namespace humix::ui
