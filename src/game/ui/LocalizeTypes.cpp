/*
 * Describes the localised components and the language picker to the type registry as lists of
 * named fields and methods. Components built around a single text key share one helper,
 * TextComponent, which registers the common members and hands back the builder so that a type can
 * append its own. The other types are listed member by member. The strings are what the registry
 * knows a member by, so renaming a C++ member leaves them as they are.
 */
#include "game/ui/LocalizeTypes.h"

#include "game/ui/LanSelectUI.h"
#include "game/ui/LocalizeFontReplace.h"
#include "game/ui/LocalizeFontReplaceTextMesh.h"
#include "game/ui/LocalizeFormat.h"
#include "game/ui/LocalizeFormatInverse.h"
#include "game/ui/LocalizeImage.h"
#include "game/ui/LocalizeLink.h"
#include "game/ui/LocalizeMeshReplace.h"
#include "game/ui/LocalizeOnAppStart.h"
#include "platform/engine/TypeRegistry.h"

namespace {

// The fields and methods every single-key text component has.
template <class T>
engine::TypeBuilder<T> TextComponent(const std::string& name) {
    // T need not declare these members itself: &T::key also finds an inherited one, so a class
    // deriving from LocalizeTextComponent fits as it stands.
    auto b = engine::TypeRegistry::Instance().Register<T>(name);
    b.Field("key", &T::key)
        .Field("mStarted", &T::mStarted)
        .Method("set_value", &T::set_value)
        .Method("OnLocalize", &T::OnLocalize);
    // Returned so that the caller can go on chaining fields onto the same registration.
    return b;
}

}  // namespace

void RegisterLocalizeTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    // The format adds formatString to the shared members, while the inverse form below adds
    // argString in its place.
    TextComponent<KvLocalizeFormat>("KvLocalizeFormat")
        .Field("formatString", &KvLocalizeFormat::formatString);
    TextComponent<KvLocalizeFormatInverse>("KvLocalizeFormatInverse")
        .Field("argString", &KvLocalizeFormatInverse::argString);
    TextComponent<KvLocalizeOnAppStart>("KvLocalizeOnAppStart");
    // Listed by hand because TextComponent would also register set_value, which this entry does
    // not have.
    registry.Register<KvLocalizeLink>("KvLocalizeLink")
        .Field("key", &KvLocalizeLink::key)
        .Field("linkString", &KvLocalizeLink::linkString)
        .Field("mStarted", &KvLocalizeLink::mStarted)
        .Method("OnLocalize", &KvLocalizeLink::OnLocalize);
    registry.Register<LocalizeImage>("LocalizeImage")
        .Field("targetImg", &LocalizeImage::targetImg)
        .Field("defaultSpr", &LocalizeImage::defaultSpr)
        .Field("defaultSprPath", &LocalizeImage::defaultSprPath)
        .Field("pairs", &LocalizeImage::pairs)
        .Field("makeNativsSize", &LocalizeImage::makeNativsSize)
        .Method("OnLocalize", &LocalizeImage::OnLocalize);
    registry.Register<KvFontReplace>("KvFontReplace")
        .Field("defaultLanCode", &KvFontReplace::defaultLanCode)
        .Field("opt", &KvFontReplace::opt)
        .Method("OnLocalize", &KvFontReplace::OnLocalize);
    registry.Register<KvFontReplaceTextMesh>("KvFontReplaceTextMesh")
        .Field("defaultLanCode", &KvFontReplaceTextMesh::defaultLanCode)
        .Field("opt", &KvFontReplaceTextMesh::opt)
        .Method("OnLocalize", &KvFontReplaceTextMesh::OnLocalize);
    registry.Register<KvMeshReplace>("KvMeshReplace")
        .Field("defaultLanCode", &KvMeshReplace::defaultLanCode)
        .Field("lanMesh", &KvMeshReplace::lanMesh)
        .Method("OnLocalize", &KvMeshReplace::OnLocalize);
    // The one entry here without OnLocalize: it exposes its button action and its redraw instead.
    registry.Register<LanSelectUI>("LanSelectUI")
        .Field("lanEntity", &LanSelectUI::lanEntity)
        .Method("ButtonAct_Select", &LanSelectUI::ButtonAct_Select)
        .Method("Draw", &LanSelectUI::Draw);
}
