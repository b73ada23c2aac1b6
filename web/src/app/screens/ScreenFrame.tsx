import type { ReactNode } from 'react';
import './screens.css';

// Full window over a dark backdrop; the strip along the top moves the window.
export function ScreenFrame({ children, id }: { children: ReactNode; id?: string }) {
  return (
    <div className="screen" id={id}>
      <div className="screen-drag" data-drag-region="" />
      <div className="screen-card">{children}</div>
    </div>
  );
}
