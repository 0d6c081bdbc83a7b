-- A LÖVE window of 1280x720 with every module LÖVE loads by default; vsync off, so a frame's cost
-- is its work rather than the display's rate.
function love.conf(t)
  t.window.title = "sprites"
  t.window.width = 1280
  t.window.height = 720
  t.window.vsync = 0
end
