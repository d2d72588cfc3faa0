package veil.bridge;

// Calls native methods from a Java thread of its own, as the ad networks' callbacks do.
public class NativeCaller {
    public static native void myCppFunction();

    public static native void onText(String text);

    public static void fireFromThread(String text) throws InterruptedException {
        Thread thread = new Thread(() -> {
            myCppFunction();
            onText(text);
        }, "ad-callback-thread");
        thread.start();
        thread.join();
    }
}
