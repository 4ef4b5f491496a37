/*
 * Two parallel lists of 17 entries, paired by position alone: a culture's index also finds its
 * language's text key.
 */
#pragma once

#include <QStringList>

// The language box's cultures, in box order.
inline const QStringList cultures = {"cs-CZ",  "da-DK", "nl-NL", "en-US",  "fr-FR", "de-DE",
                                     "it-IT",  "ja-JP", "ko-KR", "pl-PL",  "pt-PT", "ru-RU",
                                     "zh-CHS", "es-ES", "sv-SE", "zh-CHT", "tr-TR"};
// Entry i names the language of cultures[i], so index 12 pairs zh-CHS with
// IDS_LANG_CHINESE_SIMPLIFIED and index 15 pairs zh-CHT with IDS_LANG_CHINESE_TRADITIONAL. The two
// lists are tied by nothing else, so an entry added, moved or removed in one needs the same change
// at the same place in the other.
inline const QStringList languageKeys = {"IDS_LANG_CZECH",
                                         "IDS_LANG_DANISH",
                                         "IDS_LANG_DUTCH",
                                         "IDS_LANG_ENGLISH",
                                         "IDS_LANG_FRENCH",
                                         "IDS_LANG_GERMAN",
                                         "IDS_LANG_ITALIAN",
                                         "IDS_LANG_JAPANESE",
                                         "IDS_LANG_KOREAN",
                                         "IDS_LANG_POLISH",
                                         "IDS_LANG_PORTUGUESE",
                                         "IDS_LANG_RUSSIAN",
                                         "IDS_LANG_CHINESE_SIMPLIFIED",
                                         "IDS_LANG_SPANISH",
                                         "IDS_LANG_SWEDISH",
                                         "IDS_LANG_CHINESE_TRADITIONAL",
                                         "IDS_LANG_TURKISH"};
