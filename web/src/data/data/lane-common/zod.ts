// The page's policy forbids eval, so zod must never compile its checks.
import { z } from 'zod';

z.config({ jitless: true });

export { z };
