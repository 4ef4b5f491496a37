Keelview sample payload: placeholder boot loader module "video_fb.mod".
