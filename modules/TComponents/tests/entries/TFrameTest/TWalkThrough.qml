import QtQuick 2.5
import QtQuick.Layouts 1.2
import TComponents 1.0

// A two-step tour: a side call-out, then a bottom one.
Item {
    id: walkthroughBase
    objectName: "walkthroughBase"

    signal walkThroughFinish()

    state: "effect"

    Rectangle {
        anchors.fill: parent
        color: "#88000000"
    }

    TEWalkThroughPanel {
        objectName: "stepEffect"
        title: "<strong>Select an Effect</strong>"
        opacity: walkthroughBase.state === "effect" ? 1 : 0
        currentStep: 1
        maxSteps: 2
        onNext: walkthroughBase.state = "params"
        onClose: walkthroughBase.walkThroughFinish()

        TEWalkThroughText {
            Layout.preferredWidth: 260
            text: "Pick an effect in the gallery."
        }
    }

    TEWalkThroughPanelBottom {
        objectName: "stepParams"
        title: "<strong>Adjust</strong>"
        opacity: walkthroughBase.state === "params" ? 1 : 0
        currentStep: 2
        maxSteps: 2
        leftButtonText: ""
        rightButtonText: "Close"
        onNext: walkthroughBase.walkThroughFinish()
    }

    states: [
        State { name: "effect" },
        State { name: "params" }
    ]
}
