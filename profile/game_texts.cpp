// The game's own texts in the ten languages: one row per text, the languages in the order of
// kLanguages. Short, in the words a parent would use; "{n}" is a number, written in the
// language's digits.
#include "profile/game_texts.h"

#include <array>
#include <iterator>

namespace playtree::profile {
namespace {

// A language's position here is its column in each row of kTexts, and the first must stay English
// for englishLanguage(). Moving an entry means moving that column in every row.
constexpr GameLanguage kLanguages[] = {
    {"en", "", false, "0123456789"},
    {"de", "", false, "0123456789"},
    {"ar", "", true, "٠١٢٣٤٥٦٧٨٩"},
    {"zh", "", false, "0123456789"},
    {"fr", "", false, "0123456789"},
    {"es", "", false, "0123456789"},
    {"it", "", false, "0123456789"},
    {"ja", "ja", false, "0123456789"},
    {"pt", "", false, "0123456789"},
    {"ru", "", false, "0123456789"},
};
constexpr std::size_t kLanguageCount = std::size(kLanguages);
// Changing the number of languages stops the build here, as a reminder that every row below needs
// changing too.
static_assert(kLanguageCount == 10);

struct TextRow {
  std::string_view key;
  // A row with too few texts still compiles and its last languages get empty ones; a row with too
  // many does not compile.
  std::array<std::string_view, kLanguageCount> texts;  // en, de, ar, zh, fr, es, it, ja, pt, ru
};

// Searched from the top, so with a key written twice the first row wins.
constexpr TextRow kTexts[] = {
    {"cornerTitle",
     {"Grown-ups",
      "Für Eltern",
      "للكبار",
      "家长专区",
      "Pour les parents",
      "Para los padres",
      "Per i genitori",
      "保護者の方へ",
      "Para os pais",
      "Для взрослых"}},
    {"music", {"Music", "Musik", "الموسيقى", "音乐", "Musique", "Música", "Musica", "音楽", "Música", "Музыка"}},
    {"sounds", {"Sounds", "Klänge", "الأصوات", "音效", "Sons", "Sonidos", "Suoni", "効果音", "Sons", "Звуки"}},
    {"voice", {"Voice", "Stimme", "الصوت", "语音", "Voix", "Voz", "Voce", "音声", "Voz", "Голос"}},
    {"startAgain",
     {"Start again",
      "Neu anfangen",
      "البدء من جديد",
      "重新开始",
      "Recommencer",
      "Reiniciar",
      "Ricominciare",
      "最初から",
      "Recomeçar",
      "Начать заново"}},
    {"startAgainQuestion",
     {"Finished levels: {n}. Forget them all?",
      "Geschaffte Level: {n}. Alle vergessen?",
      "المراحل المنجزة: {n}. هل ننساها كلها؟",
      "已完成的关卡：{n}。全部清除吗？",
      "Niveaux terminés : {n}. Tout effacer ?",
      "Niveles terminados: {n}. ¿Borrarlos todos?",
      "Livelli finiti: {n}. Cancellarli tutti?",
      "クリアしたレベル：{n}。すべて消しますか？",
      "Níveis concluídos: {n}. Apagar todos?",
      "Пройдено уровней: {n}. Забыть все?"}},
    {"startAgainCleared",
     {"Every level is new again",
      "Alle Level sind wieder neu",
      "كل المراحل جديدة مرة أخرى",
      "所有关卡都可以重新玩了",
      "Tous les niveaux sont comme neufs",
      "Todos los niveles están como nuevos",
      "Tutti i livelli sono come nuovi",
      "記録をすべて消しました",
      "Todos os níveis estão como novos",
      "Все уровни снова новые"}},
    {"offline",
     {"No connection. Check it and tap to try again.",
      "Keine Verbindung. Bitte prüfen und zum Wiederholen tippen.",
      "لا يوجد اتصال. تحقق منه ثم انقر للمحاولة مرة أخرى.",
      "没有网络连接。请检查后点击重试。",
      "Pas de connexion. Vérifiez-la, puis touchez pour réessayer.",
      "No hay conexión. Compruébala y toca para volver a intentarlo.",
      "Nessuna connessione. Controllala e tocca per riprovare.",
      "接続できません。確認してから、タップしてもう一度お試しください。",
      "Sem conexão. Verifique e toque para tentar de novo.",
      "Нет связи. Проверьте подключение и нажмите, чтобы повторить."}},
    {"hold",
     {"hold", "halten", "اضغط مطولاً", "按住", "maintenir", "mantén", "tieni premuto", "長押し", "segure", "держите"}},
};

// Works by address: the reference must be to an element of kLanguages itself, never to a copy. The
// Arabic entry is two places past the start and gives column 2.
std::size_t indexOf(const GameLanguage& language) { return static_cast<std::size_t>(&language - kLanguages); }

// The i-th digit of a language's ten, each one UTF-8 character.
std::string_view digit(std::string_view digits, int i) {
  // Counts characters, not bytes: Arabic digits take two bytes each, so digit 3 starts at byte 6.
  std::size_t at = 0;
  for (int seen = 0; at < digits.size(); ++seen) {
    const unsigned char lead = static_cast<unsigned char>(digits[at]);
    // The first byte of a UTF-8 character tells its length: below 0x80 one byte, below 0xE0 two,
    // below 0xF0 three, otherwise four. This holds only while `at` stands at the start of a
    // character.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (seen == i) return digits.substr(at, length);
    at += length;
  }
  // Reached only when the string has no i-th character; with ten digits and i from 0 to 9 it is
  // not.
  return "?";
}

}  // namespace

// A view of the table itself, so its elements keep the addresses indexOf() needs.
std::span<const GameLanguage> gameLanguages() { return kLanguages; }

// The match is exact: "EN" or "en-US" gives null. The pointer leads into the table and stays valid
// for the whole run.
const GameLanguage* gameLanguageNamed(std::string_view code) {
  for (const GameLanguage& language : kLanguages)
    if (language.code == code) return &language;
  return nullptr;
}

const GameLanguage& englishLanguage() { return kLanguages[0]; }

std::string numberIn(const GameLanguage& language, long number) {
  const std::string western = std::to_string(number);
  std::string out;
  // Digits are exchanged one by one in the same order, so 12 becomes "١٢" in Arabic. A minus sign
  // passes unchanged, and no thousands separators are added.
  for (char c : western) out += c >= '0' && c <= '9' ? std::string(digit(language.digits, c - '0')) : std::string(1, c);
  return out;
}

// The views point at literals in the table, so they outlive the call.
std::vector<std::string_view> gameTextKeys() {
  std::vector<std::string_view> keys;
  for (const TextRow& row : kTexts) keys.push_back(row.key);
  return keys;
}

// `language` must come from gameLanguages(), gameLanguageNamed() or englishLanguage(), because its
// column is found by address.
std::optional<std::string_view> gameTextTemplate(std::string_view key, const GameLanguage& language) {
  for (const TextRow& row : kTexts)
    if (row.key == key) return row.texts[indexOf(language)];
  return std::nullopt;
}

std::optional<std::string> gameText(std::string_view key, const GameLanguage& language, long number) {
  const std::optional<std::string_view> written = gameTextTemplate(key, language);
  if (!written) return std::nullopt;
  std::string text(*written);
  // Only the first "{n}" is replaced, the 3 being its length: with 12, "Finished levels: {n}."
  // becomes "Finished levels: 12." A text without it ignores `number`.
  if (const auto at = text.find("{n}"); at != std::string::npos) text.replace(at, 3, numberIn(language, number));
  return text;
}

}  // namespace playtree::profile
