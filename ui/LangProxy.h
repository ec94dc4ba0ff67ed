#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ServiceSingleton.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"
#include "ui/PList.h"

namespace zentrapix {

// Placeholder fills of one lookup, applied in this order: every "%name%" becomes the value.
using TextReplaces = std::vector<std::pair<std::string, std::string>>;

// A list of texts (strings, views or literals): the parameters of the pair form of a lookup.
template <class R>
concept TextParams = std::ranges::input_range<const R&> &&
    std::convertible_to<std::ranges::range_reference_t<const R&>, std::string_view>;

// The text table. Every text the app shows goes through it: the key is looked up in the table of
// the current language, the placeholders of the found text are filled, and the result is shown. A
// key the table lacks is shown unchanged, so a caller may pass a ready display text instead of a
// key; until the table is loaded every lookup returns its key.
//
// The packaged "Data/Lang" is one zlib stream holding an XML property list: language name -> key ->
// text. A table that cannot be read is logged once and leaves the texts showing their keys; the
// launch goes on either way.
class LangProxy final : public ServiceSingleton<LangProxy> {
  public:
    static constexpr std::string_view TypeName() { return "LangProxy"; }

    // Language names are the system-language names in upper case.
    static constexpr std::string_view CHINESE = "CHINESE";
    static constexpr std::string_view CHINESESIMPLIFIED = "CHINESESIMPLIFIED";
    static constexpr std::string_view CHINESETRADITIONAL = "CHINESETRADITIONAL";
    // The language in use after Init, and the one a lookup falls back to; every table holds it.
    static constexpr std::string_view DefaultLang = CHINESESIMPLIFIED;

    static constexpr std::string_view kLangAssetPath = "Data/Lang";

    // Keys of the table that the app's own code names.
    static constexpr std::string_view LB_DIALOG_EXITAFFIRM_CONTEXT = "LB_DIALOG_EXITAFFIRM_CONTEXT";
    static constexpr std::string_view LB_DIALOG_EXITAFFIRM_TITLE = "LB_DIALOG_EXITAFFIRM_TITLE";
    static constexpr std::string_view LB_DIALOG_EXITAFFIRM_BTN_OK = "LB_DIALOG_EXITAFFIRM_BTN_OK";
    static constexpr std::string_view LB_DIALOG_EXITAFFIRM_BTN_CENTER = "LB_DIALOG_EXITAFFIRM_BTN_CENTER";
    static constexpr std::string_view LB_GAME_OVER_TIP = "LB_GAME_OVER_TIP";
    static constexpr std::string_view LB_COMPLETED_NOTICE_TITLE = "LB_COMPLETED_NOTICE_TITLE";
    static constexpr std::string_view LB_COMPLETED_NOTICE_CONTEXT = "LB_COMPLETED_NOTICE_CONTEXT";
    static constexpr std::string_view SPEEDLEVELUP = "SPEEDLEVELUP";
    static constexpr std::string_view SPEEDLEVELUP2 = "SPEEDLEVELUP2";
    static constexpr std::string_view SPEEDLEVELUP3 = "SPEEDLEVELUP3";
    static constexpr std::string_view NET_ERROR = "网络异常";

    // Sets the default language, loads "Data/Lang" in the background and reads it, then calls
    // `onComplete` exactly once: also when the resource is missing or cannot be read.
    void Init(std::function<void()> onComplete);
    // Builds the table from the packaged bytes; false (logged, the earlier table kept) when they are
    // not a table. If the table has no language named exactly `currentLang`, the first language whose
    // name is part of it (CHINESE inside CHINESESIMPLIFIED) becomes the current one.
    bool LoadText(const engine::BinaryAsset& asset);

    // The key's text in the current language (the default language's table when the current one is
    // missing), or the key itself; then the placeholders are filled. An empty key gives "".
    std::string getText(std::string_view key, const TextReplaces& replaces = {}) const;
    // `replaceParams` holds pairs (placeholder name, value key); each value key is translated first.
    template <TextParams Params>
    std::string getText(std::string_view key, const Params& replaceParams) const {
        std::vector<std::string_view> params;
        for (std::string_view param : replaceParams)
            params.push_back(param);
        return getTextWithPairs(key, params);
    }
    // Every text of the current language whose key contains `key` (trimmed), in table order.
    std::vector<std::string> getTexts(std::string_view key) const;
    // Whether the table has a text of its own for `key` (the lookup changes it).
    bool IsLangKey(std::string_view key) const;
    bool IsChinese() const;
    // The language names of the table, in table order.
    std::vector<std::string> getAllKey() const;

    // Switches the language, stores the choice in the save file ("lang") and sends CHANGE_LANGUAGE,
    // on which every LocalizedText shows its text again.
    void ChangeLanguage(std::string language);

    const std::string& currentLang() const { return m_CurrentLang; }
    bool isInited() const { return m_IsInited; }
    const PList& texts() const { return m_Texts; }

    // getText on the live service; the key itself when there is none (no engine, or quitting).
    static std::string Translate(std::string_view key, const TextReplaces& replaces = {});

  private:
    std::string getTextWithPairs(std::string_view key, std::span<const std::string_view> replaceParams) const;
    engine::Routine LoadInBackground(std::shared_ptr<engine::ResourceRequest<engine::BinaryAsset>> request,
                                     std::function<void()> onComplete);
    void FinishLoad(const engine::BinaryAsset* asset, const std::function<void()>& onComplete);
    // The table of the current language, else that of the default language, else null.
    const PList* LanguageTable() const;
    // Moves `currentLang` to a language the table has whose name is part of it, when the table has
    // no table under the exact name.
    void SettleCurrentLang();

    PList m_Texts;
    std::string m_CurrentLang{DefaultLang};
    bool m_IsInited = false;
};

}  // namespace zentrapix
