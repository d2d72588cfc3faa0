package veil.bridge;

// An activity that lacks most methods, and has one under another signature.
public class PartialActivity {
    public static int calls;

    public static void showAd() { calls++; }

    public static void showMoreApps() { calls++; }
}
