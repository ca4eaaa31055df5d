import type { SVGProps } from 'react';

export interface BrandMarkProps extends Omit<SVGProps<SVGSVGElement>, 'width' | 'height'> {
  className?: string;
  size?: number;
}

interface Shape {
  d: string;
  id: string;
  line: [number, number, number, number];
  from: string;
  to: string;
}

// The folded ribbon, drawn back to front: light at the top fold, darkest at the bottom fold.
const SHAPES: Shape[] = [
  { d: 'M 4 12 L 12 12 L 28 20 L 20 20 Z', id: 'ov-logo-diag', line: [8, 12, 24, 20], from: '#059669', to: '#047857' },
  { d: 'M 12 4 L 24 4 A 4 4 0 0 1 24 12 L 12 12 Z', id: 'ov-logo-top', line: [12, 4, 28, 12], from: '#059669', to: '#10B981' },
  { d: 'M 4 12 L 12 4 L 12 12 Z', id: 'ov-logo-fold1', line: [4, 4, 12, 12], from: '#6EE7B7', to: '#34D399' },
  { d: 'M 20 28 L 8 28 A 4 4 0 0 1 8 20 L 20 20 Z', id: 'ov-logo-bot', line: [4, 20, 20, 28], from: '#10B981', to: '#047857' },
  { d: 'M 28 20 L 20 28 L 20 20 Z', id: 'ov-logo-fold2', line: [20, 20, 28, 28], from: '#047857', to: '#064E3B' },
];

export function BrandMark({ className = 'w-6 h-6', size = 24, ...rest }: BrandMarkProps) {
  return (
    <svg
      viewBox="0 0 32 32"
      width={size}
      height={size}
      fill="none"
      xmlns="http://www.w3.org/2000/svg"
      className={className}
      {...rest}
    >
      <defs>
        {SHAPES.map(({ id, line: [x1, y1, x2, y2], from, to }) => (
          <linearGradient key={id} id={id} gradientUnits="userSpaceOnUse" x1={x1} y1={y1} x2={x2} y2={y2}>
            <stop offset="0%" stopColor={from} />
            <stop offset="100%" stopColor={to} />
          </linearGradient>
        ))}
      </defs>
      {SHAPES.map(({ d, id }) => (
        <path key={id} d={d} fill={`url(#${id})`} />
      ))}
    </svg>
  );
}

export default BrandMark;
