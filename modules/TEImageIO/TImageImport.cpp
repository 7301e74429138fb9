/*
 * Runs the effect side of reading an image. procOutput() puts a fresh cancel token into the state
 * and starts a request; postProcUpdate() takes the worker's answer, settles outcome and metadata,
 * then passes it on to TEffect. The update brings the token back, which is how a late cancelOpen()
 * is noticed.
 */
#include "TImageImport.h"

#include "ParamAccessors.h"
#include "TTreeNode.h"

const QString TImageImport::openCancelKey = QStringLiteral("openCancel");
const QString TImageImport::outcomeKey = QStringLiteral("outcome");

TImageImport::TImageImport(QObject* parent)
    : TEffect(parent)
{
#define IMPORT_PARAM_REF(Type, key, initial) defineParam<Type>(QStringLiteral(#key), initial, true);
#include "ImageImportParams.def"
#undef IMPORT_PARAM_REF
    finalizeConstructor(QStringLiteral("TImageImport"), ver(1, 0));
}

TImageImport::~TImageImport() = default;

void TImageImport::procOutput(const QString& tag)
{
    // The old token is cancelled before it is replaced; afterwards nothing here could reach the
    // earlier read.
    m_open.cancel();
    m_open = ImageReaderProcess::CancelToken();
    // Must precede the base call, so that the request it starts carries the new token.
    setStateValue(openCancelKey, m_open);
    TEffect::procOutput(tag);
}

void TImageImport::cancelOpen()
{
    m_open.cancel();
}

bool TImageImport::postProcUpdate(const QString& reqTag, bool ok, const QVariantMap& updates)
{
    using Outcome = ImageReaderProcess::Outcome;
    QVariantMap told = updates;
    // An update holds no outcome until one was not Read.
    m_outcome = told.value(outcomeKey, QVariant::fromValue(Outcome::Read)).value<Outcome>();
    // A cancel that came after the reader answered still counts.
    if (told.value(openCancelKey).value<ImageReaderProcess::CancelToken>().isCancelled()) {
        m_outcome = Outcome::Cancelled;
        ok = false;
        told.remove(QStringLiteral("errorMessage"));
    }
    // An update without the key gives an empty map, so such a success clears older metadata.
    if (ok)
        setMetaData(told.value(QStringLiteral("metaData")).toMap());
    const bool done = TEffect::postProcUpdate(reqTag, ok, told);
    // The settled outcome stands only while the base call above runs.
    m_outcome = Outcome::Stopped;
    return done;
}

#define IMPORT_PARAM_REF(Type, key, initial) ZV_PARAM_ACCESSORS_REF(TImageImport, Type, key)
#include "ImageImportParams.def"
#undef IMPORT_PARAM_REF

void TImageImport::setMetaData(const QVariantMap& metaData)
{
    if (metaData == m_metaData)
        return;
    m_metaData = metaData;
    emit metaDataChanged(m_metaData);
}

TEBase* createTImageImport(TEBase* parent)
{
    return new TImageImport(qobject_cast<TTreeNode*>(parent));
}
