// A page for the browser tests only: the public App route at the address
// named by `?path=` (e.g. "/app/app_tips?key=pk_1"), against the stand-in
// named by `?api=`, with the login screen as a plain marker.
import { createRoot } from 'react-dom/client';
import { MemoryRouter, Route, Routes, useSearchParams } from 'react-router';
import { PublicAppRoute } from '../../src/features/work/apps/index.ts';

const params = new URLSearchParams(location.search);
const api = params.get('api') ?? '';

function LoginMarker() {
  const [search] = useSearchParams();
  return <p>Login screen, back to {search.get('redirect') ?? '/'}</p>;
}

createRoot(document.getElementById('root')!).render(
  <MemoryRouter initialEntries={[params.get('path') ?? '/']}>
    <Routes>
      <Route path="/app/:appId" element={<PublicAppRoute apiBase={api} />} />
      <Route path="/login" element={<LoginMarker />} />
    </Routes>
  </MemoryRouter>,
);
document.title = 'ready';
