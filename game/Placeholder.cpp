namespace nl {}
