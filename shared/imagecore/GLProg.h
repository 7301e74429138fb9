#pragma once

#include "ImagecoreExport.h"

#include <QOpenGLShaderProgram>
#include <QString>
#include <memory>
#include <qopengl.h>

class QOpenGLFunctions_3_3_Core;
class TSFbo;

// A linked shader program made from a fragment and a vertex shader file (the
// fragment path comes first). Programs are shared: one per (fragment, vertex)
// pair and context share group, held by shared pointer, so a
// QOpenGLShaderProgram taken from program() stays valid when this GLProg is
// assigned another pair or destroyed.
//
// A shader that cannot be read, compiled or linked is an error the caller sees:
// it is logged with the file name and the compiler's log, isValid() is false,
// errorLog() holds the text, and drawing with the program does nothing. The
// program of a failed GLProg is an unlinked, empty one (never null), so uniform
// calls on it are harmless. Failures are not cached: a new GLProg tries again.
class IMAGECORE_EXPORT GLProg
{
public:
    GLProg() = default;
    GLProg(const QString& fragPath, const QString& vertPath);
    virtual ~GLProg();

    GLProg(const GLProg&) = default;
    GLProg& operator=(const GLProg&) = default;

    // Null only for a default-constructed GLProg.
    QOpenGLShaderProgram* program() const { return m_program.get(); }
    bool isValid() const;
    QString errorLog() const { return m_errorLog; }
    QString fragPath() const { return m_fragPath; }
    QString vertPath() const { return m_vertPath; }

    // Activates the unit, binds the 2D texture, sets its wrap (S and T) and
    // min/mag filter, binds the program and points the sampler at the unit. The
    // program stays bound and the unit stays active.
    void setTexture2D(const QString& sampler, GLuint texture, int unit, GLenum wrap, GLenum filter);

    // Draws the full rectangle over the whole target with this program under the
    // caller's blend state; no clear.
    void drawFullFbo(TSFbo& target);

    // The OpenGL 3.3 core functions of the current context (null without one).
    static QOpenGLFunctions_3_3_Core* funcs();
    // Gives others a turn: flushes the GL stream, lets a thread waiting on the
    // driver lock draw, or yields the thread (never re-enters the event loop).
    static void yield();
    static void enableGlBlending(GLenum equation, GLenum srcFactor, GLenum dstFactor);
    static void disableGlBlending();

private:
    std::shared_ptr<QOpenGLShaderProgram> m_program;
    QString m_fragPath;
    QString m_vertPath;
    QString m_errorLog;
};
