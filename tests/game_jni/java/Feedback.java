package com.quillfern.vowparlour;

// The feedback screen's class: it ends the game through its native.
public class Feedback {
    public static native void endGame();
}
