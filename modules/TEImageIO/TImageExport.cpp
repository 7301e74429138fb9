#include "TImageExport.h"

#include "ParamAccessors.h"
#include "TTreeNode.h"

TImageExport::TImageExport(QObject* parent)
    : TEffect(parent)
{
#define EXPORT_PARAM_REF(Type, key, initial) defineParam<Type>(QStringLiteral(#key), initial, true);
#include "ImageExportParams.def"
#undef EXPORT_PARAM_REF
    finalizeConstructor(QStringLiteral("TImageExport"), ver(1, 0));
}

TImageExport::~TImageExport() = default;

#define EXPORT_PARAM_REF(Type, key, initial) ZV_PARAM_ACCESSORS_REF(TImageExport, Type, key)
#include "ImageExportParams.def"
#undef EXPORT_PARAM_REF

TEBase* createTImageExport(TEBase* parent)
{
    return new TImageExport(qobject_cast<TTreeNode*>(parent));
}
