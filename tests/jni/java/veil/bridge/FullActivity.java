package veil.bridge;

// An activity with every method the bridge tests call.
public class FullActivity {
    public static int calls;
    public static String last;
    public static String[] lastArgs;
    public static boolean connected = true;

    public static void showAd() { calls++; }

    public static void showMoreApps(String link) {
        calls++;
        last = link;
    }

    public static void loadApp(String a, String b, String c, String d, String e, String f) {
        calls++;
        lastArgs = new String[] {a, b, c, d, e, f};
    }

    public static boolean isConnected() {
        calls++;
        return connected;
    }

    public static void explode() { throw new RuntimeException("void method failed"); }

    public static boolean explodeBoolean() { throw new IllegalStateException("boolean method failed"); }
}
