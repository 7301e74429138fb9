#pragma once

#include "GlAlgosExport.h"
#include "TSFbo.h"

#include <QMap>
#include <QString>
#include <QStringList>

class RenderPass;
class RenderPassFactory;

// The pass set a GPU algorithm owns: its factory, the keys of the passes it
// needs, the passes made from them, GPU images by name and the pass it works
// with now. Built in the algorithm's constructor, init() once with a current
// context, then a pass is looked up by key before each step; a step whose
// pass is missing is skipped.
//
// Choices: a key the factory cannot make (unknown key, shader that does not
// build) leaves no entry, so its lookups give null; a repeated key replaces
// and deletes the pass made before it.
class GLALGOS_EXPORT OpenGLAlgorithmCommon
{
public:
    // Takes ownership of factory.
    OpenGLAlgorithmCommon(RenderPassFactory* factory, QStringList passNames);
    OpenGLAlgorithmCommon(const OpenGLAlgorithmCommon&) = delete;
    OpenGLAlgorithmCommon& operator=(const OpenGLAlgorithmCommon&) = delete;
    ~OpenGLAlgorithmCommon();

    void init();

    // currentPass <- the pass under key, null if there is none; returns it.
    RenderPass* selectPass(const QString& key);

    QStringList passNames;
    RenderPass* currentPass = nullptr;
    RenderPassFactory* factory = nullptr;
    QMap<QString, RenderPass*> passes;
    QMap<QString, TSFbo> fbos;
};
