// Meta-types of the effect framework, registered once by Imagecore::init and
// on first use (modules may run before init, e.g. in tests).
#include "BrushPoint.h"
#include "ImagecoreInternal.h"
#include "TImproc.h"
#include "TImpImageList.h"
#include "TNode.h"
#include "TNodeModel.h"
#include "TNodeRootWithAdjust.h"
#include "TNodeThumbnails.h"
#include "TTreeNodeLayer.h"

#include <QMetaType>

namespace Imagecore {
namespace detail {

void registerFrameworkTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<BrushPoint>("BrushPoint");
        qRegisterMetaType<BrushPointMap>("BrushPointMap");
        // Equality through QVariant (update values, isPmValueChanged).
        QMetaType::registerEqualsComparator<BrushPoint>();
        QMetaType::registerEqualsComparator<BrushPointMap>();
        qRegisterMetaType<TTreeNodeLayer::BlendMode>("TTreeNodeLayer::BlendMode");
        qRegisterMetaType<TTreeNodeLayer::SelType>("TTreeNodeLayer::SelType");
        qRegisterMetaType<TNode::BlendMode>("TNode::BlendMode");
        qRegisterMetaType<TNode::SelType>("TNode::SelType");
        qRegisterMetaType<TImproc::InputType>("TImproc::InputType");
        qRegisterMetaType<TImproc::ProcMode>("TImproc::ProcMode");
        // Node objects the hosting server hands to QML.
        qRegisterMetaType<TNode*>();
        qRegisterMetaType<TNodeRootWithAdjust*>();
        qRegisterMetaType<TImpImageList*>();
        qRegisterMetaType<TNodeThumbnails*>();
        qRegisterMetaType<TNodeModel*>();
        // The node workers tell changed parameters by QVariant equality.
        QMetaType::registerEqualsComparator<TNode::BlendMode>();
        QMetaType::registerEqualsComparator<TNode::SelType>();
        QMetaType::registerEqualsComparator<TImproc::InputType>();
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace detail
} // namespace Imagecore
