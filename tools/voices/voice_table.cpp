#include "tools/voices/voice_table.h"

#include <algorithm>

namespace voices {

namespace {

// Festival's voices read English, Italian and Russian more naturally than espeak-ng; espeak-ng
// serves the rest, Chinese through its pinyin voice (the word table gives pinyin with tones) and
// Brazilian Portuguese, the edition's own.
constexpr VoiceRow kVoices[] = {
    {"en", Synth::Festival, "(voice_cmu_us_slt_arctic_hts)", "festvox-us-slt-hts"},
    {"de", Synth::Espeak, "de", "espeak-ng-data"},
    {"ar", Synth::Espeak, "ar", "espeak-ng-data"},
    {"zh", Synth::Espeak, "cmn-latn-pinyin", "espeak-ng-data"},
    {"fr", Synth::Espeak, "fr-fr", "espeak-ng-data"},
    {"es", Synth::Espeak, "es", "espeak-ng-data"},
    {"it", Synth::Festival, "(voice_lp_diphone)", "festvox-italp16k"},
    {"ja", Synth::Espeak, "ja", "espeak-ng-data"},
    {"pt", Synth::Espeak, "pt-br", "espeak-ng-data"},
    {"ru", Synth::Festival, "(voice_msu_ru_nsh_clunits)", "festvox-ru"},
};

}  // namespace

std::span<const VoiceRow> voiceTable() { return kVoices; }

const VoiceRow* findVoice(std::string_view language) {
  const auto it = std::find_if(
      std::begin(kVoices), std::end(kVoices), [&](const VoiceRow& row) { return row.language == language; });
  return it == std::end(kVoices) ? nullptr : &*it;
}

}  // namespace voices
