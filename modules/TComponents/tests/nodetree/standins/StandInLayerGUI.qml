import TBase 1.0
import TComponents 1.0

// Every stand-in class's panel: the standard layer panel under the class's label.
TENodeGUIStd {
    title: tnode ? TUtils.teInfo(tnode.className)["text"] : ""
}
