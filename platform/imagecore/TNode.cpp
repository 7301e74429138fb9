#include "TNode.h"

#include "TTreeNodeLayer.h"

// One numbering for every compositing table.
static_assert(int(TNode::InverseScreen) == int(TTreeNodeLayer::InverseScreen), "blend mode tables differ");

TNode::TNode(TImproc* parent, unsigned id)
    : TImproc(parent, id)
{
    defineParam<bool>(QStringLiteral("active"), true, true);
    defineParam<BlendMode>(QStringLiteral("blendMode"), Normal, true);
    defineParam<SelType>(QStringLiteral("selType"), NONE, true);
    defineParam<bool>(QStringLiteral("serialInput"), true, true);
#define TL_COMMON_PARAM(Type, key, Setter, defaultValue) defineParam<Type>(QStringLiteral(#key), defaultValue, true);
#include "LayerCommonParams.def"
#undef TL_COMMON_PARAM
}

TNode::~TNode() = default;

void TNode::finalizeTNodeClass(const QString& className)
{
    // A base class may have finalized first; its name gives way.
    const QString key = QStringLiteral("className");
    if (!params().contains(key) || paramValue<QString>(key) == m_className)
        defineParam<QString>(key, className, true);
    m_className = className;
}

TNode* TNode::parent() const
{
    return qobject_cast<TNode*>(QObject::parent());
}
