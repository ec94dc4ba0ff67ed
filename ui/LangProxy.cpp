/*
 * Loads the packaged text table and answers text lookups from it. Init fetches the asset, in a
 * routine or directly, and both ways meet in FinishLoad, which passes the bytes to LoadText for
 * inflating and parsing. The lookups then share the parsed table, the current language and the
 * loaded flag. The current language is settled against the table after a load and after a language
 * change, because the name asked for may differ from the names the table uses.
 */
#include "ui/LangProxy.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "data/PrefsKeys.h"
#include "data/PrefsManager.h"
#include "data/ZlibCodec.h"
#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "ui/Message.h"
#include "ui/MsgType.h"

namespace zentrapix {

namespace {

// Inflating and parsing report through the same error string, so the caller logs one reason
// whichever step failed.
std::optional<PList> ReadTable(const engine::Bytes& packaged, std::string& error) {
    const std::optional<std::vector<uint8_t>> xml = ZlibCodec::Inflate(packaged, error);
    if (!xml)
        return std::nullopt;
    return PList::Parse(std::string_view(reinterpret_cast<const char*>(xml->data()), xml->size()), error);
}

// Null covers both an absent language and an entry that is not a dictionary.
const PList* DictNamed(const PList& texts, std::string_view language) {
    const PListValue* value = texts.Find(language);
    return value ? value->AsDict() : nullptr;
}

// Like String.Replace: left to right, and a replacement is not searched again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // Searching resumes behind the inserted text, so a replacement that contains the placeholder
    // itself cannot loop forever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    // For " ab " the first kept index is 1 and the last is 2, which gives a length of 2.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

void LangProxy::Init(std::function<void()> onComplete) {
    m_CurrentLang = std::string(DefaultLang);
    engine::Resources& resources = engine::Engine::Instance().GetResources();
    const std::string path(kLangAssetPath);
    if (!IsActiveAndEnabled()) {
        // A routine would not run here, and the launch waits for the callback: read it now.
        const std::shared_ptr<engine::BinaryAsset> asset = resources.Load<engine::BinaryAsset>(path);
        FinishLoad(asset.get(), onComplete);
        return;
    }
    StartRoutine(LoadInBackground(resources.LoadAsync<engine::BinaryAsset>(path), std::move(onComplete)));
}

// Both parameters are taken by value so that they live in the coroutine's frame while it waits.
engine::Routine LangProxy::LoadInBackground(
    std::shared_ptr<engine::ResourceRequest<engine::BinaryAsset>> request, std::function<void()> onComplete) {
    co_await request;
    FinishLoad(request->asset.get(), onComplete);
}

void LangProxy::FinishLoad(const engine::BinaryAsset* asset, const std::function<void()>& onComplete) {
    if (asset)
        LoadText(*asset);
    else
        engine::Log::Error("Lang Asset is null!");
    // Called after a failed load as well, since the launch depends on it.
    if (onComplete)
        onComplete();
}

bool LangProxy::LoadText(const engine::BinaryAsset& asset) {
    std::string error;
    std::optional<PList> table = ReadTable(asset.bytes, error);
    if (!table) {
        engine::Log::Error("Lang table '" + asset.path + "' cannot be read (" + error +
                           (m_IsInited ? "); the texts loaded before stay" : "); texts show their keys"));
        return false;
    }
    m_IsInited = false;
    m_Texts = std::move(*table);
    // Must follow the move above, as it compares the language with the names in the new table.
    SettleCurrentLang();
    m_IsInited = true;
    if (!DictNamed(m_Texts, DefaultLang))
        engine::Log::Warning("Lang table '" + asset.path + "' has no " + std::string(DefaultLang) +
                             " texts: lookups outside its languages show their keys");
    return true;
}

void LangProxy::SettleCurrentLang() {
    if (DictNamed(m_Texts, m_CurrentLang))
        return;
    // The first match in table order wins. When none matches, the name stays as it is and
    // LanguageTable falls back to the default language.
    for (const PList::Entry& language : m_Texts) {
        if (language.value.IsDict() && m_CurrentLang.find(language.key) != std::string::npos) {
            m_CurrentLang = language.key;
            return;
        }
    }
}

const PList* LangProxy::LanguageTable() const {
    if (const PList* current = DictNamed(m_Texts, m_CurrentLang))
        return current;
    return DictNamed(m_Texts, DefaultLang);
}

std::string LangProxy::getText(std::string_view key, const TextReplaces& replaces) const {
    if (key.empty())
        return {};
    if (!m_IsInited)
        return std::string(key);
    // Starting from the key makes it the result when the table, the entry or a string value is
    // missing; placeholders are filled in that case too.
    std::string text(key);
    if (const PList* table = LanguageTable())
        if (const PListValue* value = table->Find(key); value && value->IsString())
            text = *value->AsString();
    for (const auto& [name, replacement] : replaces)
        ReplaceAll(text, "%" + name + "%", replacement);
    return text;
}

std::string LangProxy::getTextWithPairs(std::string_view key,
                                        std::span<const std::string_view> replaceParams) const {
    // With three parameters the loop below takes the first two as a pair and stops, leaving the
    // third unused.
    if (replaceParams.size() % 2 != 0)
        engine::Log::Warning("Lang text '" + std::string(key) + "': placeholder '" +
                             std::string(replaceParams.back()) + "' has no value and stays as it is");
    TextReplaces replaces;
    // A value that is no key comes back unchanged from getText, so numbers and ready texts can be
    // passed as values.
    for (std::size_t i = 0; i + 1 < replaceParams.size(); i += 2)
        replaces.emplace_back(std::string(replaceParams[i]), getText(replaceParams[i + 1]));
    return getText(key, replaces);
}

std::vector<std::string> LangProxy::getTexts(std::string_view key) const {
    std::vector<std::string> found;
    const PList* table = m_IsInited ? LanguageTable() : nullptr;
    if (!table)
        return found;
    const std::string_view part = Trimmed(key);
    // A blank key trims to an empty part, which is found in every key, so all the string texts are
    // returned.
    for (const PList::Entry& entry : *table)
        if (entry.value.IsString() && entry.key.find(part) != std::string::npos)
            found.push_back(*entry.value.AsString());
    return found;
}

bool LangProxy::IsLangKey(std::string_view key) const {
    // A text identical to its key counts as no text, and so does any key looked up before the
    // table is loaded.
    return getText(key) != key;
}

bool LangProxy::IsChinese() const {
    return m_CurrentLang == CHINESE || m_CurrentLang == CHINESESIMPLIFIED ||
           m_CurrentLang == CHINESETRADITIONAL;
}

std::vector<std::string> LangProxy::getAllKey() const {
    std::vector<std::string> languages;
    languages.reserve(m_Texts.Size());
    std::ranges::transform(m_Texts, std::back_inserter(languages), &PList::Entry::key);
    return languages;
}

void LangProxy::ChangeLanguage(std::string language) {
    // Copied rather than moved because the requested name is saved below, while settling may
    // change the current one: a request for CHINESESIMPLIFIED can run as CHINESE yet is stored in
    // full.
    m_CurrentLang = language;
    SettleCurrentLang();
    PrefsManager::SetValue(PrefsKeys::SaveFile::LANG, language);
    // Sent last, so that listeners looking up their texts already get the new language.
    Message::Send(MsgType::CHANGE_LANGUAGE);
}

std::string LangProxy::Translate(std::string_view key, const TextReplaces& replaces) {
    const LangProxy* proxy = Instance();
    // Without a live service the key is returned as it is, with its placeholders unfilled.
    return proxy ? proxy->getText(key, replaces) : std::string(key);
}

}  // namespace zentrapix
