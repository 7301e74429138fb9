#include "TTreeNodeLayer.h"

TTreeNodeLayer::TTreeNodeLayer(QObject* parent)
    : QObject(parent)
{
}

TTreeNodeLayer::~TTreeNodeLayer() = default;
