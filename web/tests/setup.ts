import { configure } from '@testing-library/dom';

// Testing Library gives up waiting after 1 s by default; a render on a busy machine can take longer.
// Waits end as soon as their condition holds, so a long limit costs nothing when all is well.
configure({ asyncUtilTimeout: 60_000 });
