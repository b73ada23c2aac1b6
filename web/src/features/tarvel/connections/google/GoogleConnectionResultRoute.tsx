// Where Google's sign-in comes back to: what happened, and a way back to
// try again.
import { useNavigate, useSearchParams } from 'react-router';
import { ResultPanel } from './shared.tsx';
import { googleResultView } from './result.ts';
import { localReturnPath } from './return-path.ts';

export function GoogleConnectionResultRoute() {
  const [params] = useSearchParams();
  const navigate = useNavigate();
  const back = localReturnPath(params.get('returnTo'));
  return <ResultPanel view={googleResultView(params)} onRetry={back ? () => void navigate(back) : undefined} />;
}
