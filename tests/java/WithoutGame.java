package org.example.lastbell;

/** Loads the game's library as an activity does, and calls every native method while no game runs. */
public final class WithoutGame {
    private WithoutGame() {}

    public static void main(String[] arguments) throws InterruptedException {
        GameActivity.executeCpp("logged without a game");
        GameActivity.provideIncentive();
        GameActivity.showFrameLayer();
        GameActivity.showAlert("no game");
        if (GameActivity.isJapan()) throw new AssertionError("isJapan answered true");

        // A thread of its own, as an activity's callbacks may have.
        Thread thread = new Thread(() -> {
            GameActivity.provideIncentive();
            if (GameActivity.isJapan()) throw new AssertionError("isJapan answered true");
        });
        thread.start();
        thread.join();
    }
}
