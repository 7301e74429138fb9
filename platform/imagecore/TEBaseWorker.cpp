/*
 * Keeps the state of the latest request beside the parameters of the one before it, so that a
 * worker can ask which values changed, which equal their defaults and what hash stands for its
 * inputs. setStateData has to run for a request before those questions are put, because it moves
 * the current parameters into the previous slot. Texture size and renderer name come from the
 * server first and from the current GL context second; the memory query goes the other way round
 * and ends at the server's CPU RAM figure.
 */
#include "TEBaseWorker.h"

#include "ImagecoreInternal.h"
#include "TImpServer.h"
#include "TUid.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLFunctions_3_3_Core>

namespace {

// Memory queries of the two vendor extensions (values in KB).
constexpr GLenum kGpuMemoryTotalNVX = 0x9048;
constexpr GLenum kTextureFreeMemoryATI = 0x87FC;

bool isFloating(const QVariant& v)
{
    return v.userType() == QMetaType::Float || v.userType() == QMetaType::Double;
}

bool equalsDefault(const QVariant& value, const QVariant& def)
{
    // One floating side is enough to send both through float, so a double 0.1 and a float 0.1f
    // reach the comparison as the same number.
    if (isFloating(value) || isFloating(def))
        return !ParamRules::differs<float>(value.toFloat(), def.toFloat());
    if (value.userType() == QMetaType::QPointF && def.userType() == QMetaType::QPointF)
        return !ParamRules::differs<QPointF>(value.toPointF(), def.toPointF());
    return value == def;
}

} // namespace

TEBaseWorker::TEBaseWorker(const QString& className, unsigned a, unsigned b)
    : m_className(className)
    , m_objectUid(a)
    , m_flags(b)
{
    Imagecore::detail::registerFrameworkTypes();
}

TEBaseWorker::~TEBaseWorker() = default;

void TEBaseWorker::setStateData(const QVariantMap& state)
{
    // Both copies are taken before the new state goes in. From the second call on
    // m_hasPreviousRequest is true, and m_previousParams holds what params() gave before the
    // change.
    m_hasPreviousRequest = m_hasRequest;
    m_previousParams = params();
    m_state = state;
    m_hasRequest = true;
}

bool TEBaseWorker::isPmValueChanged(const QString& key, uint* valueUid) const
{
    const QVariant value = params().value(key);
    if (valueUid)
        *valueUid = TUid::hash(value, 0);
    // Without an earlier request every key counts as changed. A key missing from both maps
    // compares two invalid variants and counts as unchanged.
    return !m_hasPreviousRequest || m_previousParams.value(key) != value;
}

bool TEBaseWorker::isPmDefaultValue(const QStringList& keys) const
{
    const QVariantMap p = params();
    const QVariantMap defaults = defaultParams();
    for (const QString& key : keys) {
        // A key present on one side alone is not at its default; one absent from both passes, and
        // an empty list gives true.
        if (p.contains(key) != defaults.contains(key) || !equalsDefault(p.value(key), defaults.value(key)))
            return false;
    }
    return true;
}

uint TEBaseWorker::paramUid(const QStringList& keys, uint seed) const
{
    return TUid::hash(keys, params(), seed);
}

uint TEBaseWorker::stateUid() const
{
    const QVariantMap p = params();
    // The decimation is the seed, so equal parameters at decimations 1 and 2 start from different
    // values.
    return TUid::hash(p.keys(), p, uint(stateValue<int>(QStringLiteral("decimation"))));
}

// The server caches its context's information; a worker run outside the
// server (tests, tools) asks the current context instead.
int TEBaseWorker::glMaxTextureSize() const
{
    if (const int serverSize = TImpServer::glMaxTextureSize())
        return serverSize;
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context)
        return 0;
    GLint size = 0;
    context->functions()->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

QString TEBaseWorker::glGpuRenderer() const
{
    const QString serverRenderer = TImpServer::gpuRenderer();
    if (!serverRenderer.isEmpty())
        return serverRenderer;
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context)
        return QString();
    return QString::fromLatin1(reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER)));
}

int TEBaseWorker::glRAMSizeKB() const
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (context && context->hasExtension("GL_NVX_gpu_memory_info")) {
        GLint kb = 0;
        context->functions()->glGetIntegerv(kGpuMemoryTotalNVX, &kb);
        return kb;
    }
    if (context && context->hasExtension("GL_ATI_meminfo")) {
        // The extension writes four integers, so the array must hold four. The first is the free
        // texture memory, whereas the NVX branch returns the total.
        GLint info[4] = {0, 0, 0, 0};
        context->functions()->glGetIntegerv(kTextureFreeMemoryATI, info);
        return info[0];
    }
    return TImpServer::cpuRamKB();
}

// The table of the context current on the calling thread: on the server
// thread that is the server's own context.
QOpenGLFunctions_3_3_Core* TEBaseWorker::funcs() const
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? context->versionFunctions<QOpenGLFunctions_3_3_Core>() : nullptr;
}
